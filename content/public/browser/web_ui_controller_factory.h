// Builds the controllers of internal pages. The embedder registers its
// factories; a tab that opens an address asks them in order of registration.
#ifndef CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_
#define CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_

#include <memory>

class GURL;

namespace content {

class BrowserContext;
class WebUI;
class WebUIController;

class WebUIControllerFactory {
 public:
  // Adds |factory|, which must outlive its registration; adding it again
  // changes nothing.
  static void RegisterFactory(WebUIControllerFactory* factory);
  static void UnregisterFactoryForTesting(WebUIControllerFactory* factory);
  // The first registered factory with a page at |url|, else null.
  static WebUIControllerFactory* GetFactoryForURL(
      BrowserContext* browser_context,
      const GURL& url);

  virtual ~WebUIControllerFactory() = default;

  // Whether this factory has a page at |url|.
  virtual bool UseWebUIForURL(BrowserContext* browser_context,
                              const GURL& url) = 0;
  // The controller of the page at |url|, built for |web_ui|; null when this
  // factory has no page there.
  virtual std::unique_ptr<WebUIController> CreateWebUIControllerForURL(
      WebUI* web_ui,
      const GURL& url) = 0;
};

// Registers |factory| for the lifetime of this object.
class ScopedWebUIControllerFactoryRegistration {
 public:
  explicit ScopedWebUIControllerFactoryRegistration(
      WebUIControllerFactory* factory);
  ScopedWebUIControllerFactoryRegistration(
      const ScopedWebUIControllerFactoryRegistration&) = delete;
  ScopedWebUIControllerFactoryRegistration& operator=(
      const ScopedWebUIControllerFactoryRegistration&) = delete;
  ~ScopedWebUIControllerFactoryRegistration();

 private:
  WebUIControllerFactory* const factory_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_FACTORY_H_
