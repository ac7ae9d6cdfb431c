/*
 * Gives a profile its SupervisedUserService, built from the profile's prefs on first request and
 * reused afterwards. GetForProfile() asks the base class through the single factory, and the base
 * class calls BuildServiceInstanceFor() when there is no service yet. The choice of context is
 * left to the base class, which by default has no service for an off-the-record one.
 */
#include "chrome/browser/supervised_user/supervised_user_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/supervised_user/core/browser/supervised_user_preferences.h"
#include "components/supervised_user/core/browser/supervised_user_service.h"

// static
supervised_user::SupervisedUserService*
SupervisedUserServiceFactory::GetForProfile(Profile* profile) {
  return static_cast<supervised_user::SupervisedUserService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
SupervisedUserServiceFactory* SupervisedUserServiceFactory::GetInstance() {
  static SupervisedUserServiceFactory* const instance =
      new SupervisedUserServiceFactory();
  return instance;
}

SupervisedUserServiceFactory::SupervisedUserServiceFactory()
    : BrowserContextKeyedServiceFactory("SupervisedUserService") {}

SupervisedUserServiceFactory::~SupervisedUserServiceFactory() = default;

void SupervisedUserServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  supervised_user::RegisterProfilePrefs(registry);
}

std::unique_ptr<KeyedService>
SupervisedUserServiceFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  // The service takes the prefs by reference, so they must exist before it is first requested.
  return std::make_unique<supervised_user::SupervisedUserService>(
      *Profile::FromBrowserContext(context)->GetPrefs());
}
