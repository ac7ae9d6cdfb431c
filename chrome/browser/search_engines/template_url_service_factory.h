// Factory of each profile's TemplateURLService; an off-the-record profile
// shares its original profile's.
#ifndef CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
#define CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_

#include <memory>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

class Profile;
class TemplateURLService;

// The base class stores the services and ties their lives to the profiles; this class decides
// which context owns one and how it is built.
class TemplateURLServiceFactory : public BrowserContextKeyedServiceFactory {
 public:
  // Creates the service if needed. The result can be null, for instance when a test has set an
  // empty testing factory, so callers have to allow for that.
  static TemplateURLService* GetForProfile(Profile* profile);
  static TemplateURLServiceFactory* GetInstance();

  // BrowserContextKeyedServiceFactory:
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;

 private:
  // Private, so that GetInstance() is the only way to a factory.
  TemplateURLServiceFactory();
  ~TemplateURLServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const override;
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;
};

#endif  // CHROME_BROWSER_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_FACTORY_H_
