# A layer is one static library made of every source under its folder, a small library
# of shared test fixtures from its testing/ folder, and one test program made of every
# *_test.cpp beside the sources. Globbing keeps new files from needing edits here;
# CONFIGURE_DEPENDS picks them up on the next build.

set(ORVANE_WARNINGS -Wall -Wextra -Wpedantic)

# Fuzz builds: coverage for the fuzzing engine on every source but those with coroutine
# bodies, which clang 14 cannot instrument ("Cannot represent a difference across sections").
function(orvane_fuzz_coverage)
  foreach(source ${ARGN})
    file(READ ${source} text)
    if(NOT text MATCHES "co_await|co_return|co_yield")
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

function(orvane_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(sources ${all_sources})
  set(tests ${all_sources})
  set(testing ${all_sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$|/testing/")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER testing INCLUDE REGEX "/testing/")
  list(FILTER testing EXCLUDE REGEX "_test\\.cpp$")

  if(ORVANE_FUZZ)
    orvane_fuzz_coverage(${sources})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${ORVANE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${LAYER_DEPENDS})
  endif()

  if(NOT ORVANE_BUILD_TESTS)
    return()
  endif()
  if(testing)
    add_library(${name}_testing STATIC ${testing})
    target_compile_options(${name}_testing PRIVATE ${ORVANE_WARNINGS})
    target_link_libraries(${name}_testing PUBLIC ${name} ${LAYER_TEST_DEPENDS} GTest::gmock GTest::gtest)
  endif()
  if(tests)
    add_executable(${name}_tests ${tests})
    target_compile_options(${name}_tests PRIVATE ${ORVANE_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${LAYER_TEST_DEPENDS}
      GTest::gmock GTest::gtest_main)
    if(testing)
      target_link_libraries(${name}_tests PRIVATE ${name}_testing)
    endif()
    target_compile_definitions(${name}_tests PRIVATE ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "ORVANE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  endif()
endfunction()
