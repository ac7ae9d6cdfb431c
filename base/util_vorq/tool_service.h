// The vendor service of the browser process: installation identity and its
// state file "config.ini", the configuration request and installation report,
// the vendor's profile defaults and web addresses.
#ifndef BASE_UTIL_VORQ_TOOL_SERVICE_H_
#define BASE_UTIL_VORQ_TOOL_SERVICE_H_

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "base/values.h"
#include "chrome/browser/profiles/profile_manager_observer.h"

class Profile;

namespace base {
template <typename T>
struct DefaultSingletonTraits;
}  // namespace base

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

// Profile preference: true once the vendor defaults were written.
inline constexpr char kZuvFirstInit[] = "zuv.first_init";

class ToolService : public ProfileManagerObserver {
 public:
  static ToolService* GetInstance();

  ToolService(const ToolService&) = delete;
  ToolService& operator=(const ToolService&) = delete;

  void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // Start-up, before the start-up profile is created: reads config.ini,
  // observes the profile manager and posts the configuration request.
  void PreProfileInit();

  // ProfileManagerObserver:
  void OnProfileAdded(Profile* profile) override;

  // Writes the vendor's start-up page, home page and bookmark-bar defaults.
  // |is_reset| tells a settings reset from a first initialisation; both
  // write the same values.
  void ApplyDefaultConfig(Profile* profile, bool is_reset);

  // Shutdown: stops observing and writes config.ini, unless it exists and
  // could not be read at start-up.
  void PostMainMessageLoopRun();

  static void SetStartupPref(Profile* profile);
  static void SetHomepagePref(Profile* profile);

  // Installation report: runs on a worker, returns the last attempt's code.
  int UploadInstallInfo(const std::string& guid);
  // Reply on the UI thread.
  void UploadInstallInfoCallback(int result);

  // The installation state as held in memory.
  const std::string& guid() const { return guid_; }
  // Stands in for the identity that start-up reads or makes.
  void SetGuidForTesting(std::string guid) { guid_ = std::move(guid); }
  const base::Value* config() const { return config_.get(); }
  const base::FilePath& config_path() const { return config_path_; }

 private:
  friend struct base::DefaultSingletonTraits<ToolService>;

  ToolService();
  ~ToolService() override;

  void LoadConfig();

  std::unique_ptr<base::Value> config_;
  std::string guid_;
  base::FilePath config_path_;
  // config.ini exists but could not be read: it is not written at shutdown.
  bool config_unread_ = false;
};

namespace zuv {

// Service bases in the order they are tried: primary, then backup.
const std::vector<std::string>& GetVorqBaseHostVector();
std::string GetWebBaseURL();
// The feedback page of this installation, built anew at every call.
std::string GetProblemFeedBackUrl();

// Points the service bases and the web base at local servers while alive.
class ScopedVorqEndpointsForTesting {
 public:
  ScopedVorqEndpointsForTesting(std::string primary,
                                std::string backup,
                                std::string web_base);
  ScopedVorqEndpointsForTesting(const ScopedVorqEndpointsForTesting&) = delete;
  ScopedVorqEndpointsForTesting& operator=(
      const ScopedVorqEndpointsForTesting&) = delete;
  ~ScopedVorqEndpointsForTesting();
};

}  // namespace zuv

#endif  // BASE_UTIL_VORQ_TOOL_SERVICE_H_
