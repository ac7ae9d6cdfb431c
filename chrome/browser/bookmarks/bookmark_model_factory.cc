/*
 * Registers the bookmark preferences for profiles through a single shared factory, which builds no
 * service.
 */
#include "chrome/browser/bookmarks/bookmark_model_factory.h"

#include "components/bookmarks/browser/bookmark_utils.h"

// static
BookmarkModelFactory* BookmarkModelFactory::GetInstance() {
  // Created on the first call and never deleted, so the pointer stays valid during shutdown.
  static BookmarkModelFactory* const instance = new BookmarkModelFactory();
  return instance;
}

BookmarkModelFactory::BookmarkModelFactory()
    : BrowserContextKeyedServiceFactory("BookmarkModel") {}

BookmarkModelFactory::~BookmarkModelFactory() = default;

void BookmarkModelFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  bookmarks::RegisterProfilePrefs(registry);
}

std::unique_ptr<KeyedService> BookmarkModelFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  return nullptr;
}
