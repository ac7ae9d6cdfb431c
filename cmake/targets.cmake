# Product libraries, lowest first. Dependencies point one way:
#   vexo_base -> vexo_prefs -> vexo_profiles -> vexo_vorq -> vexo_browser
# with vexo_vorq_http (the vendor HTTP client) under vexo_vorq.

set(VEXO_PRODUCT_LIBRARIES)

# vexo_add_library(<name> SOURCES <src>... DEPS <target>...): skipped while
# the library has no sources yet; its dependencies still reach dependents.
function(vexo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    vexo_library(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Host platform: base, net, url and the platform services below the browser.
vexo_glob_product(VEXO_BASE_SOURCES base net url services)
list(FILTER VEXO_BASE_SOURCES EXCLUDE REGEX "/base/util_vorq/")
vexo_add_library(vexo_base SOURCES ${VEXO_BASE_SOURCES} DEPS Threads::Threads)

# Preferences: registries, stores and the preference service.
vexo_glob_product(VEXO_PREFS_SOURCES components/prefs components/pref_registry
                  components/sync_preferences)
vexo_add_library(vexo_prefs SOURCES ${VEXO_PREFS_SOURCES} DEPS vexo_base)

# The browser's profile interfaces and start-up preferences, which the vendor
# service uses; the rest of chrome/browser sits above the vendor service.
set(VEXO_PROFILES_FILES
    chrome/browser/browser_process.cc
    chrome/browser/profiles/profile.cc
    chrome/browser/profiles/profile_manager.cc
    chrome/browser/prefs/session_startup_pref.cc
    content/public/browser/browser_context.cc)
set(VEXO_PROFILES_SOURCES)
foreach(file IN LISTS VEXO_PROFILES_FILES)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${file}")
    list(APPEND VEXO_PROFILES_SOURCES "${CMAKE_SOURCE_DIR}/${file}")
  endif()
endforeach()
vexo_add_library(vexo_profiles SOURCES ${VEXO_PROFILES_SOURCES}
                 DEPS vexo_prefs)

# Vendor HTTP client over cpp-httplib.
vexo_glob_product(VEXO_VORQ_ALL_SOURCES base/util_vorq)
set(VEXO_VORQ_HTTP_SOURCES ${VEXO_VORQ_ALL_SOURCES})
list(FILTER VEXO_VORQ_HTTP_SOURCES INCLUDE REGEX "/base/util_vorq/http[^/]*\\.cc$")
vexo_add_library(vexo_vorq_http SOURCES ${VEXO_VORQ_HTTP_SOURCES}
                 DEPS vexo_base PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto
                      ZLIB::ZLIB)

# Vendor service.
set(VEXO_VORQ_SOURCES ${VEXO_VORQ_ALL_SOURCES})
list(FILTER VEXO_VORQ_SOURCES EXCLUDE REGEX "/base/util_vorq/http[^/]*\\.cc$")
vexo_add_library(vexo_vorq SOURCES ${VEXO_VORQ_SOURCES}
                 DEPS vexo_profiles vexo_vorq_http)

# The rest of the browser: profiles, main parts, UI and WebUI, components, the
# content layer's browser interfaces and the UI base (strings, resources).
vexo_glob_product(VEXO_BROWSER_SOURCES chrome components content extensions
                  ui)
list(FILTER VEXO_BROWSER_SOURCES EXCLUDE REGEX
     "/components/(prefs|pref_registry|sync_preferences)/|/chrome/app/")
foreach(file IN LISTS VEXO_PROFILES_SOURCES)
  list(REMOVE_ITEM VEXO_BROWSER_SOURCES "${file}")
endforeach()
vexo_add_library(vexo_browser SOURCES ${VEXO_BROWSER_SOURCES} DEPS vexo_vorq)

set(VEXO_PRODUCT_LIBRARIES vexo_browser)

# The framework library (platform and vendor layer, exporting ChromeMain) and
# the launcher, which holds no vendor code.
if(EXISTS "${CMAKE_SOURCE_DIR}/chrome/app/chrome_main.cc")
  add_library(vexo_framework SHARED chrome/app/chrome_main.cc)
  target_link_libraries(vexo_framework PRIVATE vexo_browser)
  add_executable(vexo chrome/app/chrome_exe_main.cc)
  target_link_libraries(vexo PRIVATE vexo_framework)
  target_include_directories(vexo PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(vexo PROPERTIES BUILD_RPATH "$ORIGIN")
endif()

# Test support: fixtures, fakes and helpers shared by the test binaries.
set(VEXO_TREE base net url services components content extensions ui chrome
    testing)
vexo_glob_matching(VEXO_TEST_SUPPORT_SOURCES
                   "/test/|/testing_[^/]*\\.cc$|_test_util\\.cc$" ${VEXO_TREE})
list(FILTER VEXO_TEST_SUPPORT_SOURCES EXCLUDE REGEX
     "(_unittest|_browsertest|_perftest|_fuzzer)\\.cc$|/testing/run_all")
vexo_library(vexo_test_support ${VEXO_TEST_SUPPORT_SOURCES})
target_link_libraries(vexo_test_support PUBLIC ${VEXO_PRODUCT_LIBRARIES}
                      GTest::gmock GTest::gtest)
target_compile_definitions(vexo_test_support PUBLIC
                           VEXO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VEXO_BINARY_DIR="${CMAKE_BINARY_DIR}")

enable_testing()
include(GoogleTest)

vexo_glob_matching(VEXO_UNITTEST_SOURCES "_unittest\\.cc$" ${VEXO_TREE})
add_executable(vexo_unittests ${VEXO_UNITTEST_SOURCES}
               testing/run_all_unittests.cc)
target_link_libraries(vexo_unittests PRIVATE vexo_test_support)
gtest_discover_tests(vexo_unittests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                     SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

vexo_glob_matching(VEXO_BROWSERTEST_SOURCES "_browsertest\\.cc$" ${VEXO_TREE})
if(VEXO_BROWSERTEST_SOURCES)
  add_executable(vexo_browsertests ${VEXO_BROWSERTEST_SOURCES}
                 testing/run_all_unittests.cc)
  target_link_libraries(vexo_browsertests PRIVATE vexo_test_support)
  if(TARGET vexo)
    add_dependencies(vexo_browsertests vexo)
  endif()
  gtest_discover_tests(vexo_browsertests DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600
                       SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endif()

# Benchmarks: built, never run as tests.
vexo_glob_matching(VEXO_PERFTEST_SOURCES "_perftest\\.cc$" ${VEXO_TREE})
if(VEXO_PERFTEST_SOURCES)
  add_executable(vexo_perftests ${VEXO_PERFTEST_SOURCES}
                 testing/run_all_perftests.cc)
  target_link_libraries(vexo_perftests PRIVATE vexo_test_support
                        benchmark::benchmark)
endif()

if(VEXO_FUZZ)
  vexo_glob_matching(VEXO_FUZZER_SOURCES "_fuzzer\\.cc$" ${VEXO_TREE})
  foreach(src IN LISTS VEXO_FUZZER_SOURCES)
    get_filename_component(fuzzer ${src} NAME_WE)
    add_executable(${fuzzer} ${src})
    target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${fuzzer} PRIVATE ${VEXO_PRODUCT_LIBRARIES})
  endforeach()
endif()

# Locale string files: checked (they parse and hold the same ids) and copied
# to <build>/locales, where the resource bundle finds them beside the binaries.
file(GLOB VEXO_LOCALE_FILES CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/chrome/app/resources/locales/*.txt")
list(SORT VEXO_LOCALE_FILES)
add_executable(vexo_locale_check tools/locale_check.cc
               ui/base/resource/locale_strings.cc)
target_link_libraries(vexo_locale_check PRIVATE vexo_base)
set(VEXO_LOCALE_OUTPUTS)
foreach(file IN LISTS VEXO_LOCALE_FILES)
  get_filename_component(name ${file} NAME)
  list(APPEND VEXO_LOCALE_OUTPUTS "${CMAKE_BINARY_DIR}/locales/${name}")
endforeach()
add_custom_command(
  OUTPUT ${VEXO_LOCALE_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/locales"
  COMMAND vexo_locale_check "${CMAKE_BINARY_DIR}/locales" ${VEXO_LOCALE_FILES}
  DEPENDS vexo_locale_check ${VEXO_LOCALE_FILES}
  COMMENT "Checking and copying the locale string files")
add_custom_target(vexo_locales ALL DEPENDS ${VEXO_LOCALE_OUTPUTS})
foreach(target vexo vexo_unittests vexo_browsertests vexo_perftests)
  if(TARGET ${target})
    add_dependencies(${target} vexo_locales)
  endif()
endforeach()

# Data packs of theme images, one directory per scale factor (see
# ui/base/resource/data_pack.h): copied to <build>/chrome_100_percent and
# <build>/chrome_200_percent, where the resource bundle finds them beside the
# binaries.
foreach(scale 100 200)
  set(pack_source "${CMAKE_SOURCE_DIR}/chrome/app/theme/default_${scale}_percent")
  file(GLOB_RECURSE pack_files CONFIGURE_DEPENDS RELATIVE "${pack_source}"
       "${pack_source}/*")
  foreach(file IN LISTS pack_files)
    configure_file("${pack_source}/${file}"
                   "${CMAKE_BINARY_DIR}/chrome_${scale}_percent/${file}" COPYONLY)
  endforeach()
endforeach()
