// The browser's state for one user: the base of a profile. Services that
// belong to a context are kept by their factories, keyed by the context;
// other per-context state is kept on it as user data.
#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_

#include "base/files/file_path.h"
#include "base/supports_user_data.h"

namespace content {

class BrowserContext : public base::SupportsUserData {
 public:
  BrowserContext(const BrowserContext&) = delete;
  BrowserContext& operator=(const BrowserContext&) = delete;
  ~BrowserContext() override;

  virtual base::FilePath GetPath() const = 0;
  virtual bool IsOffTheRecord() const = 0;

 protected:
  BrowserContext();
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
