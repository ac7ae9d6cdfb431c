/*
 * Points a PathService key at another directory for the lifetime of an object. Both constructors
 * end in Install(), which notes an override already in force before it sets its own; the
 * destructor puts that one back or, if there was none, removes the override.
 */
#include "base/test/scoped_path_override.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "base/logging.h"
#include "base/path_service.h"

namespace base {
namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
  return ::remove(path);
}

}  // namespace

ScopedPathOverride::ScopedPathOverride(int key) : key_(key) {
  const char* tmp = getenv("TMPDIR");
  std::string templ =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/vexo_path_override.XXXXXX";
  // mkdtemp() replaces the X's in place, so |templ| holds the real name afterwards.
  CHECK(mkdtemp(templ.data())) << "cannot make a temporary directory";
  path_ = FilePath(templ);
  owns_dir_ = true;
  Install();
}

ScopedPathOverride::ScopedPathOverride(int key, const FilePath& path)
    : key_(key), path_(path) {
  Install();
}

void ScopedPathOverride::Install() {
  FilePath previous;
  if (PathService::IsOverriddenForTesting(key_) &&
      PathService::Get(key_, &previous)) {
    previous_override_ = previous;
  }
  CHECK(PathService::Override(key_, path_));
}

ScopedPathOverride::~ScopedPathOverride() {
  if (previous_override_)
    PathService::Override(key_, *previous_override_);
  else
    PathService::RemoveOverrideForTests(key_);
  // FTW_DEPTH visits a directory after its content, since remove() takes only empty ones; FTW_PHYS
  // does not follow symbolic links.
  if (owns_dir_)
    nftw(path_.value().c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace base
