# Source lists by naming convention, so that adding a file needs no edit here:
#   foo_unittest.cc   -> vexo_unittests
#   foo_browsertest.cc -> vexo_browsertests
#   foo_perftest.cc   -> vexo_perftests
#   foo_fuzzer.cc     -> its own libFuzzer binary (VEXO_FUZZ only)
#   files under a test/ directory, named testing_*.cc or *_test_util.cc
#                     -> vexo_test_support
#   everything else   -> the product library of its directory

set(VEXO_TEST_SOURCE_REGEX
    "(_unittest|_browsertest|_perftest|_fuzzer)\\.cc$|/test/|/testing_[^/]*\\.cc$|_test_util\\.cc$")

# vexo_glob_matching(<out-var> <regex> <dir>...): sources whose path matches.
function(vexo_glob_matching out regex)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${dir}/*.cc")
    list(APPEND result ${found})
  endforeach()
  list(FILTER result INCLUDE REGEX "${regex}")
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# vexo_glob_product(<out-var> <dir>...): product sources below the dirs.
function(vexo_glob_product out)
  vexo_glob_matching(result "." ${ARGN})
  list(FILTER result EXCLUDE REGEX "${VEXO_TEST_SOURCE_REGEX}")
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every target sees the tree from its root, as the platform's includes do.
function(vexo_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
