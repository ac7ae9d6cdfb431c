/*
 * Keeps one process-wide list of factory pointers and answers which factory serves a URL. The list
 * does not own the factories, and its order decides between two that accept the same URL. The
 * scoped class ties an entry in that list to its own lifetime.
 */
#include "content/public/browser/web_ui_controller_factory.h"

#include <algorithm>
#include <vector>

namespace content {

namespace {

// Used on the UI thread only.
std::vector<WebUIControllerFactory*>& Factories() {
  // Built on the first call, so a factory can register however early that happens.
  static std::vector<WebUIControllerFactory*> factories;
  return factories;
}

}  // namespace

// static
void WebUIControllerFactory::RegisterFactory(WebUIControllerFactory* factory) {
  std::vector<WebUIControllerFactory*>& factories = Factories();
  // A repeated registration keeps the factory's first position. Registrations are not counted: one
  // unregistration removes it, however often it was added.
  if (std::find(factories.begin(), factories.end(), factory) ==
      factories.end()) {
    factories.push_back(factory);
  }
}

// static
void WebUIControllerFactory::UnregisterFactoryForTesting(
    WebUIControllerFactory* factory) {
  std::vector<WebUIControllerFactory*>& factories = Factories();
  factories.erase(std::remove(factories.begin(), factories.end(), factory),
                  factories.end());
}

// static
WebUIControllerFactory* WebUIControllerFactory::GetFactoryForURL(
    BrowserContext* browser_context,
    const GURL& url) {
  for (WebUIControllerFactory* factory : Factories()) {
    if (factory->UseWebUIForURL(browser_context, url))
      return factory;
  }
  return nullptr;
}

ScopedWebUIControllerFactoryRegistration::
    ScopedWebUIControllerFactoryRegistration(WebUIControllerFactory* factory)
    : factory_(factory) {
  WebUIControllerFactory::RegisterFactory(factory_);
}

ScopedWebUIControllerFactoryRegistration::
    ~ScopedWebUIControllerFactoryRegistration() {
  WebUIControllerFactory::UnregisterFactoryForTesting(factory_);
}

}  // namespace content
