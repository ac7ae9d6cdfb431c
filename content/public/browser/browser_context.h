// The browser's state for one user: the base of a profile. Services that
// belong to a context are kept by their factories, keyed by the context.
#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_

#include "base/files/file_path.h"

namespace content {

class BrowserContext {
 public:
  BrowserContext(const BrowserContext&) = delete;
  BrowserContext& operator=(const BrowserContext&) = delete;
  virtual ~BrowserContext();

  virtual base::FilePath GetPath() const = 0;
  virtual bool IsOffTheRecord() const = 0;

 protected:
  BrowserContext();
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CONTEXT_H_
