/*
 * Takes the browser from start-up to shutdown in three stages that run in order. The first sets up
 * features, strings, policy and the profile, opens the start-up pages and stores a result code.
 * The second runs the message loop only if that code is a normal exit. The last closes the windows
 * and saves the preferences. The run loop made in the first stage is shared by the second and by
 * QuitClosure().
 */
#include "chrome/browser/chrome_browser_main.h"

#include <utility>

#include "base/base_switches.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/task/single_thread_task_runner.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/browser_process.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/browser/policy/chrome_browser_cloud_management_controller.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"
#include "chrome/browser/upgrade_detector/upgrade_detector.h"
#include "chrome/common/chrome_result_codes.h"
#include "chrome/common/chrome_switches.h"
#include "ui/base/resource/resource_bundle.h"

ChromeBrowserMainParts::ChromeBrowserMainParts() = default;

ChromeBrowserMainParts::~ChromeBrowserMainParts() = default;

int ChromeBrowserMainParts::PreMainMessageLoopRun() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // Installed before the policy, profile and window code runs, so that code sees the features
  // chosen on the command line.
  auto feature_list = std::make_unique<base::FeatureList>();
  feature_list->InitFromCommandLine(
      command_line.GetSwitchValueASCII(switches::kEnableFeatures),
      command_line.GetSwitchValueASCII(switches::kDisableFeatures));
  base::FeatureList::SetInstance(std::move(feature_list));
  // The interface language is the locale whose strings were loaded, not the
  // text asked for.
  g_browser_process->SetApplicationLocale(
      ui::ResourceBundle::InitSharedInstanceWithLocale(
          command_line.GetSwitchValueASCII(switches::kLang)));

  content::WebUIControllerFactory::RegisterFactory(
      ChromeWebUIControllerFactory::GetInstance());

  // Made before the steps that can fail, so QuitClosure() has a loop to refer to even when
  // start-up ends with an error.
  run_loop_ = std::make_unique<base::RunLoop>();
  result_code_ = PreMainMessageLoopRunImpl();
  return result_code_;
}

int ChromeBrowserMainParts::PreMainMessageLoopRunImpl() {
  policy::ChromeBrowserPolicyConnector* connector =
      g_browser_process->browser_policy_connector();
  connector->InitCloudManagementController();
  // Waits for enrollment before any profile is loaded; a failure ends start-up here with its own
  // result code.
  if (!connector->chrome_browser_cloud_management_controller()
           ->WaitUntilPolicyEnrollmentFinished()) {
    return chrome::RESULT_CODE_CLOUD_POLICY_ENROLLMENT_FAILED;
  }

  // Has to come before GetStartupProfile(), as its work belongs ahead of the profile's creation.
  ToolService::GetInstance()->PreProfileInit();  // zuv:

  PreProfileInit();

  profile_ = GetStartupProfile(g_browser_process->profile_manager());
  if (!profile_) {
    LOG(ERROR) << "Cannot load the start-up profile";
    return chrome::RESULT_CODE_PROFILE_LOAD_FAILED;
  }
  PostProfileInit(profile_);
  // Kept in a member as well as opened, so the list of pages remains available after start-up.
  startup_pages_ = StartupBrowserCreator::GetStartupPages(profile_);
  StartupBrowserCreator::OpenStartupBrowser(profile_, startup_pages_);
  // Reached only once the profile has loaded and its pages are open, so a failed start leaves no
  // sentinel from here.
  first_run::CreateSentinelIfNeeded();
  return chrome::RESULT_CODE_NORMAL_EXIT;
}

void ChromeBrowserMainParts::MainMessageLoopRun() {
  // After a failed start-up, or without a first stage, this returns at once instead of waiting for
  // a quit that may not come.
  if (result_code_ != chrome::RESULT_CODE_NORMAL_EXIT || !run_loop_)
    return;
  if (main_loop_started_callback_) {
    // Posted and not called directly, so that it runs inside the loop, where the quit closure
    // takes effect. Moving the callback means it is run once.
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, std::move(main_loop_started_callback_));
  }
  run_loop_->Run();
}

void ChromeBrowserMainParts::PostMainMessageLoopRun() {
  ToolService::GetInstance()->PostMainMessageLoopRun();  // zuv:
  UpgradeDetector::GetInstance()->Shutdown();
  chrome::CloseAllBrowsers();
  // Saving comes last, so that preferences changed while the windows close are written too.
  if (g_browser_process)
    g_browser_process->profile_manager()->CommitAllProfilePrefs();
}

void ChromeBrowserMainParts::SetMainLoopStartedCallback(
    base::OnceClosure callback) {
  main_loop_started_callback_ = std::move(callback);
}

base::RepeatingClosure ChromeBrowserMainParts::QuitClosure() {
  // Valid only after PreMainMessageLoopRun() has made the loop, since |run_loop_| is null until
  // then.
  return run_loop_->QuitClosure();
}

void ChromeBrowserMainParts::PreProfileInit() {}

void ChromeBrowserMainParts::PostProfileInit(Profile* profile) {}
