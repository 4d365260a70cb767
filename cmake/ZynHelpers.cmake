# zyn_layer(NAME DEPS ...): a static library from every .cpp of the calling folder.
function(zyn_layer name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# zyn_test(NAME LIBS ...): one GoogleTest executable from every .cpp of the
# calling folder, registered with CTest.
function(zyn_test name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs} ${PROJECT_SOURCE_DIR}/tests/support/PerProcessConfigDir.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZYN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZYN_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Preferences go to a folder of each test process's own
  # (tests/support/PerProcessConfigDir.cpp).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# zyn_bench(NAME LIBS ...): one Google Benchmark executable from every .cpp of
# the calling folder.
function(zyn_bench name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE ZYN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
