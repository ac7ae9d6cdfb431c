// Factory of a profile's bookmark model; owns the bookmark preferences.
#ifndef CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_
#define CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_

#include <memory>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

class BookmarkModelFactory : public BrowserContextKeyedServiceFactory {
 public:
  static BookmarkModelFactory* GetInstance();

  // BrowserContextKeyedServiceFactory:
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
  // The host keeps no bookmark model yet: no service is built.
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;

 private:
  BookmarkModelFactory();
  ~BookmarkModelFactory() override;
};

#endif  // CHROME_BROWSER_BOOKMARKS_BOOKMARK_MODEL_FACTORY_H_
