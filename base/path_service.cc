/*
 * Resolves path keys from process-wide tables of overrides and providers, guarded by one mutex.
 * Get() tries the overrides first, then the providers in order of registration.
 */
#include "base/path_service.h"

#include <map>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct Provider {
  PathService::ProviderFunc func;
  int key_start;
  int key_end;
};

struct PathData {
  std::mutex lock;
  std::map<int, FilePath> overrides;
  std::vector<Provider> providers;
};

PathData& GetPathData() {
  // Never deleted, so lookups still work while other statics are destroyed.
  static PathData* data = new PathData();
  return *data;
}

}  // namespace

// static
bool PathService::Get(int key, FilePath* result) {
  PathData& data = GetPathData();
  // Providers run from a copy, after the lock is released, so one may itself call PathService; the
  // mutex is not recursive and would deadlock.
  std::vector<Provider> providers;
  {
    std::lock_guard<std::mutex> hold(data.lock);
    auto it = data.overrides.find(key);
    if (it != data.overrides.end()) {
      *result = it->second;
      return true;
    }
    providers = data.providers;
  }
  for (const Provider& provider : providers) {
    if (key < provider.key_start || key >= provider.key_end)
      continue;
    FilePath path;
    // A provider that fails or gives an empty path passes the key on to the next one whose range
    // covers it. The local |path| keeps a failed attempt from touching |result|.
    if (provider.func(key, &path) && !path.empty()) {
      *result = path;
      return true;
    }
  }
  return false;
}

// static
bool PathService::Override(int key, const FilePath& path) {
  // Refusing empty paths here lets Get() return an override without checking it.
  if (path.empty())
    return false;
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> hold(data.lock);
  data.overrides[key] = path;
  return true;
}

// static
bool PathService::RemoveOverrideForTests(int key) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> hold(data.lock);
  return data.overrides.erase(key) > 0;
}

// static
bool PathService::IsOverriddenForTesting(int key) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> hold(data.lock);
  return data.overrides.count(key) > 0;
}

// static
void PathService::RegisterProvider(ProviderFunc provider,
                                   int key_start,
                                   int key_end) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> hold(data.lock);
  data.providers.push_back({provider, key_start, key_end});
}

}  // namespace base
