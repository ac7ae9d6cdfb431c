// Fetches the brand's default settings for a profile reset. No brand server
// is reachable from this build, so a fetch runs until it is finished by hand.
#ifndef CHROME_BROWSER_PROFILE_RESETTER_BRANDCODE_CONFIG_FETCHER_H_
#define CHROME_BROWSER_PROFILE_RESETTER_BRANDCODE_CONFIG_FETCHER_H_

#include <string>

#include "base/functional/callback.h"

class BrandcodeConfigFetcher {
 public:
  explicit BrandcodeConfigFetcher(const std::string& brandcode);
  BrandcodeConfigFetcher(const BrandcodeConfigFetcher&) = delete;
  BrandcodeConfigFetcher& operator=(const BrandcodeConfigFetcher&) = delete;
  ~BrandcodeConfigFetcher();

  // True while the fetch runs.
  bool IsActive() const { return active_; }
  // Runs |callback| when the fetch ends.
  void SetCallback(base::OnceClosure callback);

  // Ends the fetch, running the callback.
  void FinishForTesting();

 private:
  const std::string brandcode_;
  bool active_ = true;
  base::OnceClosure fetch_callback_;
};

#endif  // CHROME_BROWSER_PROFILE_RESETTER_BRANDCODE_CONFIG_FETCHER_H_
