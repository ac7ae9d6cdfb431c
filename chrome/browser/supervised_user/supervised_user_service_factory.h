// Factory of each regular profile's SupervisedUserService.
#ifndef CHROME_BROWSER_SUPERVISED_USER_SUPERVISED_USER_SERVICE_FACTORY_H_
#define CHROME_BROWSER_SUPERVISED_USER_SUPERVISED_USER_SERVICE_FACTORY_H_

#include <memory>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

class Profile;

namespace supervised_user {
class SupervisedUserService;
}  // namespace supervised_user

// Does not override GetBrowserContextToUse(), so an off-the-record profile is not redirected to
// its original, unlike in TemplateURLServiceFactory.
class SupervisedUserServiceFactory : public BrowserContextKeyedServiceFactory {
 public:
  // Creates the service on first use. Null for an off-the-record profile, so callers that may hold
  // one must check the result.
  static supervised_user::SupervisedUserService* GetForProfile(
      Profile* profile);
  static SupervisedUserServiceFactory* GetInstance();

  // BrowserContextKeyedServiceFactory:
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;

 private:
  // Private, so that the instance from GetInstance() stays the only one.
  SupervisedUserServiceFactory();
  ~SupervisedUserServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;
};

#endif  // CHROME_BROWSER_SUPERVISED_USER_SUPERVISED_USER_SERVICE_FACTORY_H_
