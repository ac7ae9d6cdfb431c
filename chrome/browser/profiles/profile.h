// A browser profile: its directory, preferences and off-the-record sibling.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_H_
#define CHROME_BROWSER_PROFILES_PROFILE_H_

#include "base/files/file_path.h"
#include "content/public/browser/browser_context.h"

class PrefService;

namespace content {
class WebUI;
}  // namespace content

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class Profile : public content::BrowserContext {
 public:
  // Told when a profile makes its primary off-the-record profile.
  class Delegate {
   public:
    virtual void OnOffTheRecordProfileCreated(Profile* off_the_record) = 0;

   protected:
    virtual ~Delegate() = default;
  };

  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile() override;

  // The profile behind a context of the browser, which is always one.
  static Profile* FromBrowserContext(content::BrowserContext* context) {
    return static_cast<Profile*>(context);
  }
  // The profile of an internal page.
  static Profile* FromWebUI(content::WebUI* web_ui);

  virtual PrefService* GetPrefs() = 0;
  virtual const PrefService* GetPrefs() const = 0;
  virtual Profile* GetOriginalProfile() = 0;
  virtual Profile* GetPrimaryOTRProfile(bool create_if_needed) = 0;
  virtual bool HasPrimaryOTRProfile() = 0;
  virtual bool IsNewProfile() const = 0;
  virtual bool IsGuestSession() const;
  virtual bool IsSystemProfile() const;

  // Neither off the record, guest nor system.
  bool IsRegularProfile() const;
  // The off-the-record profile of a regular profile.
  bool IsIncognitoProfile() const;

  // The few preferences that every profile has.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  void set_delegate(Delegate* delegate) { delegate_ = delegate; }

 protected:
  Profile();

  Delegate* delegate() const { return delegate_; }

 private:
  Delegate* delegate_ = nullptr;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_H_
