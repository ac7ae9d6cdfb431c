// PathService keys of the browser.
#ifndef CHROME_COMMON_CHROME_PATHS_H_
#define CHROME_COMMON_CHROME_PATHS_H_

namespace chrome {

enum {
  PATH_START = 1000,

  DIR_APP = PATH_START,  // Directory of the browser's executable.
  DIR_USER_DATA,         // Root of the profiles and of browser-wide state.
  DIR_RESOURCES,         // Resource files shipped with the build.

  PATH_END
};

static_assert(DIR_USER_DATA == 1001, "key value is relied upon");

}  // namespace chrome

#endif  // CHROME_COMMON_CHROME_PATHS_H_
