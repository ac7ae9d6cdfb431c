/*
 * Gives each profile one TemplateURLService, built when first asked for and reused afterwards.
 * GetForProfile() goes through the single factory to the base class, which picks the context with
 * GetBrowserContextToUse() and calls BuildServiceInstanceFor() if that context has no service yet.
 */
#include "chrome/browser/search_engines/template_url_service_factory.h"

#include "chrome/browser/profiles/incognito_helpers.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/ui_thread_search_terms_data.h"
#include "components/search_engines/template_url_service.h"

// static
TemplateURLService* TemplateURLServiceFactory::GetForProfile(Profile* profile) {
  return static_cast<TemplateURLService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
TemplateURLServiceFactory* TemplateURLServiceFactory::GetInstance() {
  // Created once on first use and not deleted, so no destructor runs at exit while other code may
  // still use it.
  static TemplateURLServiceFactory* const instance =
      new TemplateURLServiceFactory();
  return instance;
}

TemplateURLServiceFactory::TemplateURLServiceFactory()
    : BrowserContextKeyedServiceFactory("TemplateURLServiceFactory") {}

TemplateURLServiceFactory::~TemplateURLServiceFactory() = default;

void TemplateURLServiceFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  TemplateURLService::RegisterProfilePrefs(registry);
}

content::BrowserContext* TemplateURLServiceFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  // Maps an incognito context to its original, so BuildServiceInstanceFor() gets the original's
  // context and prefs.
  return GetBrowserContextRedirectedInIncognito(context);
}

std::unique_ptr<KeyedService>
TemplateURLServiceFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  return std::make_unique<TemplateURLService>(
      Profile::FromBrowserContext(context)->GetPrefs(),
      std::make_unique<UIThreadSearchTermsData>());
}
