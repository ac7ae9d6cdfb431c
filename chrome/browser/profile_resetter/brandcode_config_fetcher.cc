/*
 * Keeps a one-shot callback and a flag that starts as active; finishing clears the flag first, so
 * the callback already sees IsActive() as false.
 */
#include "chrome/browser/profile_resetter/brandcode_config_fetcher.h"

#include <utility>

BrandcodeConfigFetcher::BrandcodeConfigFetcher(const std::string& brandcode)
    : brandcode_(brandcode) {}

BrandcodeConfigFetcher::~BrandcodeConfigFetcher() = default;

void BrandcodeConfigFetcher::SetCallback(base::OnceClosure callback) {
  fetch_callback_ = std::move(callback);
}

void BrandcodeConfigFetcher::FinishForTesting() {
  active_ = false;
  // Run() uses up the callback, so finishing twice runs it once.
  if (fetch_callback_)
    std::move(fetch_callback_).Run();
}
