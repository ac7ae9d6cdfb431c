// The browser-side state of one profile, as the content layer sees it. Other
// layers keep per-context state on it as user data.
#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_

#include "base/supports_user_data.h"

namespace content {

class BrowserContext : public base::SupportsUserData {
 public:
  BrowserContext(const BrowserContext&) = delete;
  BrowserContext& operator=(const BrowserContext&) = delete;
  ~BrowserContext() override;

 protected:
  BrowserContext();
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
