/*
 * Keeps the browser's install identity in a JSON config file, reports new installs and gives new
 * profiles their default start page, home page and bookmark bar. PreProfileInit must run first: it
 * loads or creates the guid, starts watching for profiles and posts the network work to the thread
 * pool. OnProfileAdded then applies the defaults once per new profile, and PostMainMessageLoopRun
 * writes the config back at exit. The config lives in memory between those two points, so changes
 * such as a finished upload reach the disk only at the end. The zuv functions supply the server
 * addresses, which tests can replace.
 */
#include "base/util_vorq/tool_service.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <utility>

#include "base/files/important_file_writer.h"
#include "base/functional/bind.h"
#include "base/json/json_file_value_serializer.h"
#include "base/json/json_reader.h"
#include "base/json/json_string_value_serializer.h"
#include "base/logging.h"
#include "base/memory/singleton.h"
#include "base/path_service.h"
#include "base/strings/escape.h"
#include "base/strings/string_util.h"
#include "base/strings/stringprintf.h"
#include "base/task/thread_pool.h"
#include "base/util_vorq/http.h"
#include "base/uuid.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/pref_names.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/version_info/version_info.h"
#include "services/preferences/tracked/device_id.h"
#include "url/gurl.h"

namespace {

// The content is JSON despite the extension; LoadConfig and PostMainMessageLoopRun both treat it
// that way.
constexpr char kConfigFileName[] = "config.ini";
constexpr char kGuidKey[] = "guid";
constexpr char kNeedUploadKey[] = "needUploadInstallInfo";
constexpr char kUserAgent[] = "Vrosk";
constexpr char kReportPath[] = "/browser/c/boostrap/report";

// JSON plus comments, "\x" escapes and raw CR/LF inside strings.
constexpr int kConfigReadOptions = base::JSON_ALLOW_COMMENTS |
                                   base::JSON_ALLOW_NEWLINES_IN_STRINGS |
                                   base::JSON_ALLOW_X_ESCAPES;
// 100 is 64 + 32 + 4, one bit for each of the three flags. The build stops if the flag values or
// the set of options change.
static_assert(kConfigReadOptions == 100);

// Set only by ScopedVorqEndpointsForTesting.
struct Endpoints {
  std::vector<std::string> hosts;
  std::string web_base;
};
std::atomic<const Endpoints*> g_endpoints_for_testing{nullptr};

// The browser's profile manager; none while the service runs on its own.
ProfileManager* GetProfileManager() {
  return g_browser_process ? g_browser_process->profile_manager() : nullptr;
}

// Prefers an id derived from the machine, so a lost config file can lead to the same guid again; a
// random UUID is the fallback. Dashes are removed in either case, which turns the 36 characters of
// a random UUID into 32 uppercase hex digits.
bool CreateUUID(std::string& guid) {
  std::string id;
  if (GetDeterministicMachineSpecificId(&id) != MachineIdStatus::SUCCESS) {
    id = base::ToUpperASCII(base::Uuid::GenerateRandomV4().AsLowercaseString());
  }
  LOG(ERROR) << "CreateUUID " << id;
  std::erase(id, '-');
  guid = std::move(id);
  return true;
}

// Blocks on the network, so it runs as a thread pool task. The response is only logged; nothing in
// the config or the profiles changes through it.
void DownloadConfigFromServer() {
  // Only the primary base is asked.
  const std::string url = base::StringPrintf(
      "%s/browser/c/config?onlyKey=%s",
      zuv::GetVorqBaseHostVector().front().c_str(),
      base::EscapeQueryParamValue(ToolService::GetInstance()->guid()).c_str());
  std::string response;
  std::string error;
  Utils::CHttp http;
  http.HttpGet(-1, url, std::string(), kUserAgent, response, error);
  LOG(ERROR) << "DownloadConfigFromServer res:" << response;
}

}  // namespace

// static
ToolService* ToolService::GetInstance() {
  return base::Singleton<ToolService, base::DefaultSingletonTraits<ToolService>,
                         ToolService>::get();
}

ToolService::ToolService() {
  base::FilePath user_data_dir;
  base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir);
  config_path_ = user_data_dir.Append(kConfigFileName);
}

ToolService::~ToolService() {
  LOG(INFO) << "~ToolService";
}

// Must run for a profile's registry before OnProfileAdded reads the pref, since PrefService
// requires prefs to be registered. The default of false means the defaults have not been applied
// yet.
void ToolService::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(kZuvFirstInit, false, 0);
}

void ToolService::PreProfileInit() {
  LOG(ERROR) << "ToolService::PreProfileInit " << static_cast<void*>(this);
  // Comes before the download task is posted, because that task puts the guid into its query.
  LoadConfig();
  if (ProfileManager* profile_manager = GetProfileManager())
    profile_manager->AddObserver(this);
  base::ThreadPool::PostTask(
      FROM_HERE,
      {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
       base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN,
       base::ThreadPolicy::PREFER_BACKGROUND},
      base::BindOnce(&DownloadConfigFromServer));
}

void ToolService::OnProfileAdded(Profile* profile) {
  LOG(ERROR) << "ToolService::OnProfileAdded ";
  // Existing profiles keep the user's own settings, and profiles that are not regular ones are
  // left alone.
  if (!profile->IsRegularProfile() || !profile->IsNewProfile())
    return;
  PrefService* prefs = profile->GetPrefs();
  if (prefs->GetBoolean(kZuvFirstInit))
    return;
  ApplyDefaultConfig(profile, false);
  // Set after the defaults are in place; from then on the check above keeps them from overwriting
  // what the user changes later.
  prefs->SetBoolean(kZuvFirstInit, true);
}

void ToolService::ApplyDefaultConfig(Profile* profile, bool is_reset) {
  std::puts("ToolService::ApplyDefaultConfig");
  std::fflush(stdout);
  SetStartupPref(profile);
  SetHomepagePref(profile);
  profile->GetPrefs()->SetBoolean(bookmarks::prefs::kShowBookmarkBar, true);
}

// static
void ToolService::SetStartupPref(Profile* profile) {
  LOG(INFO) << "begin";
  LOG(INFO) << "SetStartupPref" << profile->GetPath().AsUTF8Unsafe();
  // Starts from the stored pref and replaces its list, so the default URL becomes the only page
  // opened. The URLS type is needed as well, since the list is used only in that mode.
  SessionStartupPref pref = SessionStartupPref::GetStartupPref(profile);
  pref.urls.clear();
  pref.urls.push_back(GURL(zuv::ZuvDefaultStartupUrl));
  pref.type = SessionStartupPref::URLS;
  SessionStartupPref::SetStartupPref(profile, pref);
}

// static
void ToolService::SetHomepagePref(Profile* profile) {
  LOG(INFO) << "begin";
  PrefService* prefs = profile->GetPrefs();
  prefs->SetBoolean(prefs::kShowHomeButton, true);
  // While this pref is true the home button opens the new tab page and the kHomePage address has
  // no effect.
  prefs->SetBoolean(prefs::kHomePageIsNewTabPage, false);
  prefs->SetString(prefs::kHomePage, zuv::ZuvDefaultHomepageUrl);
}

void ToolService::PostMainMessageLoopRun() {
  if (ProfileManager* profile_manager = GetProfileManager())
    profile_manager->RemoveObserver(this);
  // An existing file this run could not read may hold anything.
  if (!config_ || config_unread_)
    return;
  // Same bytes as the JSON file writer, but through a temporary file and a
  // rename, so a failed write keeps the previous state.
  std::string text;
  if (JSONStringValueSerializer(&text).Serialize(*config_))
    base::ImportantFileWriter::WriteFileAtomically(config_path_, text);
}

// Fills config_ and guid_, and leaves config_ holding a dictionary whatever the file contained. A
// missing or malformed file, or one whose top level is not a dictionary, is replaced by an empty
// one, which leads to a new guid and an install report. If the file exists but could not be read,
// the new guid lasts for this run only, as config_unread_ blocks the save.
void ToolService::LoadConfig() {
  LOG(ERROR) << "LoadConfig begin";
  int read_error = 0;
  config_ = JSONFileValueDeserializer(config_path_, kConfigReadOptions)
                .Deserialize(&read_error, nullptr);
  // Unlike broken content, a file that exists and could not be read (no
  // permission, an I/O error, not a regular file, too large) is kept.
  config_unread_ =
      read_error == JSONFileValueDeserializer::JSON_ACCESS_DENIED ||
      read_error == JSONFileValueDeserializer::JSON_CANNOT_READ_FILE ||
      read_error == JSONFileValueDeserializer::JSON_FILE_LOCKED;
  if (!config_ || !config_->is_dict())
    config_ = std::make_unique<base::Value>(base::Value::Type::DICT);
  // Refers into the value that config_ owns, so config_ must not be replaced while this reference
  // is in use.
  base::Value::Dict& config = config_->GetDict();

  const std::string* stored_guid = config.FindString(kGuidKey);
  if (stored_guid && !stored_guid->empty()) {
    guid_ = *stored_guid;
  } else {
    CreateUUID(guid_);
    config.Set(kGuidKey, guid_);
    // Marks the install as unreported. The mark stays until an upload succeeds, so a failed report
    // is tried again on a later start.
    config.Set(kNeedUploadKey, true);
  }

  // A missing key or a value that is not a boolean counts as already reported.
  if (config.FindBool(kNeedUploadKey).value_or(false)) {
    // The upload blocks, so it runs on a pool thread, while the reply returns to the calling
    // sequence, where config_ is used. The guid is bound as a copy, so the worker does not read
    // guid_. Unretained relies on the singleton outliving both callbacks.
    base::ThreadPool::PostTaskAndReplyWithResult(
        FROM_HERE,
        {base::MayBlock(), base::TaskPriority::BEST_EFFORT,
         base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN,
         base::ThreadPolicy::PREFER_BACKGROUND},
        base::BindOnce(&ToolService::UploadInstallInfo, base::Unretained(this),
                       guid_),
        base::BindOnce(&ToolService::UploadInstallInfoCallback,
                       base::Unretained(this)));
  }
}

// Tries the hosts in order and returns the result of the last one tried, or -1 if the list is
// empty. If the primary gives 502 and the backup 0, the result is 0 and the callback clears the
// upload mark. If the primary gives 500, the loop ends there, the backup is not asked and the mark
// stays.
int ToolService::UploadInstallInfo(const std::string& guid) {
  base::Value::Dict body;
  body.Set("type", "0");
  body.Set("uuid", guid);
  body.Set("browserVersion", version_info::GetVersionNumber());
  body.Set("os", "MacOS");
  body.Set("statusCode", 0);
  const std::string body_text = body.DebugString();

  const std::vector<std::string>& hosts = zuv::GetVorqBaseHostVector();
  int result = -1;
  for (size_t i = 0; i < hosts.size(); ++i) {
    std::string response;
    std::string error;
    Utils::CHttp http;
    result = http.HttpPost(-1, hosts[i] + kReportPath, std::string(), body_text,
                           kUserAgent, response, error);
    // Only a bad gateway or no answer at all moves on to the next host.
    if (result != 502 && result != -7)
      break;
  }
  return result;
}

void ToolService::UploadInstallInfoCallback(int result) {
  if (result != 0)
    return;
  // Changes only the copy in memory; if the process ends before PostMainMessageLoopRun saves it,
  // the next start reports the install again.
  if (base::Value::Dict* config = config_ ? config_->GetIfDict() : nullptr)
    config->Set(kNeedUploadKey, false);
}

namespace zuv {

// The order matters: DownloadConfigFromServer uses only the front entry, and UploadInstallInfo
// goes through the list from the start. The list must not be empty, because front() is called
// without a check. Callers get a reference, so a test override has to outlive any task still using
// it.
const std::vector<std::string>& GetVorqBaseHostVector() {
  if (const Endpoints* endpoints = g_endpoints_for_testing.load())
    return endpoints->hosts;
  static const std::vector<std::string> vecHost = {kVorqBaseURL,
                                                   kVorqBaseURLBakup};
  return vecHost;
}

std::string GetWebBaseURL() {
  if (const Endpoints* endpoints = g_endpoints_for_testing.load())
    return endpoints->web_base;
  return kWebBaseURL;
}

// Carries the guid and the browser version in the query so that the page can tell which install it
// concerns. The guid is escaped because it may come straight from the config file, where any text
// can stand.
std::string GetProblemFeedBackUrl() {
  std::string url = GetWebBaseURL();
  url += "/help/?token=&onlyKey=";
  url += base::EscapeQueryParamValue(ToolService::GetInstance()->guid());
  url += "&version=";
  url += version_info::GetVersionNumber();
  url += "&comSystem=MacOS&coreVer=10.15&comBit=1";
  return url;
}

ScopedVorqEndpointsForTesting::ScopedVorqEndpointsForTesting(
    std::string primary,
    std::string backup,
    std::string web_base) {
  // Overrides do not nest: a second one created while the first is alive ends the process here.
  CHECK(!g_endpoints_for_testing.load());
  g_endpoints_for_testing.store(new Endpoints{
      {std::move(primary), std::move(backup)}, std::move(web_base)});
}

ScopedVorqEndpointsForTesting::~ScopedVorqEndpointsForTesting() {
  // Clears the pointer and frees the object it held, so later calls get the built-in addresses
  // again.
  delete g_endpoints_for_testing.exchange(nullptr);
}

}  // namespace zuv
