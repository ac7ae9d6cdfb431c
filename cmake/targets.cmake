# Host platform: base, url and the platform services below the browser.
vexo_glob_product(VEXO_BASE_SOURCES base url services)
list(FILTER VEXO_BASE_SOURCES EXCLUDE REGEX "/base/util_vorq/")
vexo_library(vexo_base ${VEXO_BASE_SOURCES})
target_link_libraries(vexo_base PUBLIC Threads::Threads)

# Vendor HTTP client over cpp-httplib.
vexo_glob_matching(VEXO_VORQ_HTTP_SOURCES "/base/util_vorq/http[^/]*\\.cc$"
                   base/util_vorq)
list(FILTER VEXO_VORQ_HTTP_SOURCES EXCLUDE REGEX "${VEXO_TEST_SOURCE_REGEX}")
set(VEXO_PRODUCT_LIBRARIES vexo_base)
if(VEXO_VORQ_HTTP_SOURCES)
  vexo_library(vexo_vorq_http ${VEXO_VORQ_HTTP_SOURCES})
  target_link_libraries(vexo_vorq_http PUBLIC vexo_base PkgConfig::HTTPLIB
                        OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB)
  list(PREPEND VEXO_PRODUCT_LIBRARIES vexo_vorq_http)
endif()

# Test support: fixtures, fakes and helpers shared by the test binaries.
set(VEXO_TREE base url services components chrome testing)
vexo_glob_matching(VEXO_TEST_SUPPORT_SOURCES
                   "/test/|/testing_[^/]*\\.cc$|_test_util\\.cc$" ${VEXO_TREE})
list(FILTER VEXO_TEST_SUPPORT_SOURCES EXCLUDE REGEX
     "(_unittest|_browsertest|_perftest|_fuzzer)\\.cc$|/testing/run_all")
vexo_library(vexo_test_support ${VEXO_TEST_SUPPORT_SOURCES})
target_link_libraries(vexo_test_support PUBLIC ${VEXO_PRODUCT_LIBRARIES}
                      GTest::gmock GTest::gtest)
target_compile_definitions(vexo_test_support PUBLIC
                           VEXO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

enable_testing()
include(GoogleTest)

vexo_glob_matching(VEXO_UNITTEST_SOURCES "_unittest\\.cc$" ${VEXO_TREE})
add_executable(vexo_unittests ${VEXO_UNITTEST_SOURCES}
               testing/run_all_unittests.cc)
target_link_libraries(vexo_unittests PRIVATE vexo_test_support)
gtest_discover_tests(vexo_unittests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

vexo_glob_matching(VEXO_BROWSERTEST_SOURCES "_browsertest\\.cc$" ${VEXO_TREE})
if(VEXO_BROWSERTEST_SOURCES)
  add_executable(vexo_browsertests ${VEXO_BROWSERTEST_SOURCES}
                 testing/run_all_unittests.cc)
  target_link_libraries(vexo_browsertests PRIVATE vexo_test_support)
  gtest_discover_tests(vexo_browsertests DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endif()

# Benchmarks: built, never run as tests.
vexo_glob_matching(VEXO_PERFTEST_SOURCES "_perftest\\.cc$" ${VEXO_TREE})
if(VEXO_PERFTEST_SOURCES)
  add_executable(vexo_perftests ${VEXO_PERFTEST_SOURCES})
  target_link_libraries(vexo_perftests PRIVATE vexo_test_support
                        benchmark::benchmark_main)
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
