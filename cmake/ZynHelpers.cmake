# The kind of library a layer builds: static, or shared with ZYN_SHARED_LIBS.
if(ZYN_SHARED_LIBS)
  set(ZYN_LIBRARY_TYPE SHARED)
else()
  set(ZYN_LIBRARY_TYPE STATIC)
endif()

# zyn_layer(NAME DEPS ...): a library from every .cpp of the calling folder.
function(zyn_layer name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} ${ZYN_LIBRARY_TYPE} ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  zyn_use_pch(${name} lib)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# Test cases per CTest test: a test program runs its cases in a few
# processes (GoogleTest's shards) rather than one process per case, since
# starting a process under the sanitizers and loading every layer costs more
# than most cases. A program gets one shard per this many cases (counted in
# its sources at configure time), so that ctest -j has work to share on two
# cores as on many.
set(ZYN_TEST_CASES_PER_SHARD 25 CACHE STRING "Test cases per CTest test (one shard of a test program)")

# zyn_add_test_shards(NAME SOURCES...): registers the test program NAME with
# CTest as NAME (one shard) or NAME/1 ... NAME/n. A failing case is named in
# the program's output with its file and line (ctest --output-on-failure).
#
# Reading the committed sample costs a process tens of seconds under the
# sanitizers (tests/support/SampleFiles.h reads it once per process), and
# GoogleTest's shards deal the cases out one by one, so every shard would
# read it. The suites of the source files that read the sample therefore run
# in shards of their own, ZYN_SAMPLE_SHARDS of them (1 unless the calling
# folder sets another number; 0 where the cases share no read, so grouping
# them gains nothing), and the other cases in the program's other shards: the
# sample's shards by a filter of those suites, the others by the same
# filter negated, so every case runs exactly once.
#
# A suite whose cases take a large share of a program's time on their own
# (ZYN_LONG_SUITES, set by the calling folder) runs in a shard of its own,
# NAME/1 ..., left out of the other shards by the same negated filter: with
# a high COST ctest -j starts it first even without timings from an earlier
# run, rather than late in a shard dealt at random, where it alone would
# lengthen the whole run on two cores. SUITE:N deals the suite's cases out
# over N shards of their own (GoogleTest's sharding within the suite's
# filter): a check written as N parameterised parts runs a part a shard.
#
# zyn_suite_filter(OUT SUITES...): a GoogleTest filter of every case of the
# suites: a suite's cases are Suite.Case, or Prefix/Suite.Case/n (TEST_P),
# or Suite/n.Case (TYPED_TEST).
function(zyn_suite_filter out)
  set(_f "")
  foreach(_suite ${ARGN})
    string(APPEND _f "${_suite}.*:*/${_suite}.*:${_suite}/*:")
  endforeach()
  string(REGEX REPLACE ":$" "" _f "${_f}")
  set(${out} "${_f}" PARENT_SCOPE)
endfunction()

function(zyn_add_test_shards name)
  set(_cases 0)
  set(_sample_suites "")
  set(_sample_cases 0)
  foreach(_src ${ARGN})
    file(STRINGS ${_src} _found REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\(")
    list(LENGTH _found _n)
    math(EXPR _cases "${_cases} + ${_n}")
    file(STRINGS ${_src} _reads REGEX "samples/tower\\.json|SamplePath\\(|SampleJson\\(|SampleDoc\\(")
    if(_reads AND _n GREATER 0)
      math(EXPR _sample_cases "${_sample_cases} + ${_n}")
      foreach(_line ${_found})
        string(REGEX REPLACE "^[ \t]*[A-Z_]+[ \t]*\\([ \t]*([A-Za-z0-9_]+).*" "\\1" _suite "${_line}")
        list(APPEND _sample_suites ${_suite})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _sample_suites)
  if(NOT DEFINED ZYN_SAMPLE_SHARDS)
    set(ZYN_SAMPLE_SHARDS 1)
  endif()
  math(EXPR _shards "(${_cases} + ${ZYN_TEST_CASES_PER_SHARD} - 1) / ${ZYN_TEST_CASES_PER_SHARD}")
  if(ZYN_SAMPLE_SHARDS EQUAL 0)
    set(_sample_suites "")
  endif()
  # The long suites first, each a shard of its own; the other shards' filters
  # leave them out (_skip, appended to a negated filter).
  set(_no 0)
  set(_skip "")
  if(ZYN_LONG_SUITES)
    set(_long_names "")
    foreach(_entry ${ZYN_LONG_SUITES})
      string(REPLACE ":" ";" _parts "${_entry}")
      list(GET _parts 0 _suite)
      list(LENGTH _parts _np)
      set(_n 1)
      if(_np GREATER 1)
        list(GET _parts 1 _n)
      endif()
      list(APPEND _long_names ${_suite})
      zyn_suite_filter(_f ${_suite})
      math(EXPR _last "${_n} - 1")
      foreach(_i RANGE ${_last})
        math(EXPR _no "${_no} + 1")
        add_test(NAME ${name}/${_no} COMMAND ${name} --gtest_filter=${_f})
        set_tests_properties(${name}/${_no} PROPERTIES COST 1000)
        if(_n GREATER 1)
          set_tests_properties(${name}/${_no} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${_n};GTEST_SHARD_INDEX=${_i}")
        endif()
      endforeach()
    endforeach()
    list(REMOVE_ITEM _sample_suites ${_long_names})
    zyn_suite_filter(_skip ${_long_names})
  endif()
  if(_shards LESS_EQUAL 1 AND NOT _skip AND NOT (_sample_suites AND ZYN_SAMPLE_SHARDS GREATER 1))
    add_test(NAME ${name} COMMAND ${name})
    set(_cost ${_cases})
    if(_sample_suites)
      # A program that reads the sample is long: ctest -j starts it early.
      math(EXPR _cost "4 * ${_sample_cases} + 100")
    endif()
    set_tests_properties(${name} PROPERTIES COST ${_cost})
    return()
  endif()
  if(NOT _sample_suites)
    set(_args "")
    if(_skip)
      set(_args --gtest_filter=-${_skip})
    endif()
    math(EXPR _last "${_shards} - 1")
    foreach(_i RANGE ${_last})
      math(EXPR _no "${_no} + 1")
      add_test(NAME ${name}/${_no} COMMAND ${name} ${_args})
      # COST: with no timings yet, ctest -j starts the larger shards first.
      set_tests_properties(${name}/${_no} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_i}"
        COST ${ZYN_TEST_CASES_PER_SHARD})
    endforeach()
    return()
  endif()
  zyn_suite_filter(_filter ${_sample_suites})
  # The other cases: at least one shard, which also runs whatever case the
  # count above missed.
  math(EXPR _rest "${_cases} - ${_sample_cases}")
  math(EXPR _rest_shards "(${_rest} + ${ZYN_TEST_CASES_PER_SHARD} - 1) / ${ZYN_TEST_CASES_PER_SHARD}")
  if(_rest_shards LESS 1)
    set(_rest_shards 1)
  endif()
  math(EXPR _last "${ZYN_SAMPLE_SHARDS} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _no "${_no} + 1")
    add_test(NAME ${name}/${_no} COMMAND ${name} --gtest_filter=${_filter})
    # The sample's shards are the program's longest: ctest -j starts them first.
    math(EXPR _cost "4 * ${_sample_cases} / ${ZYN_SAMPLE_SHARDS} + 100")
    set_tests_properties(${name}/${_no} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ZYN_SAMPLE_SHARDS};GTEST_SHARD_INDEX=${_i}"
      COST ${_cost})
  endforeach()
  math(EXPR _last "${_rest_shards} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _no "${_no} + 1")
    if(_skip)
      add_test(NAME ${name}/${_no} COMMAND ${name} --gtest_filter=-${_filter}:${_skip})
    else()
      add_test(NAME ${name}/${_no} COMMAND ${name} --gtest_filter=-${_filter})
    endif()
    set_tests_properties(${name}/${_no} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${_rest_shards};GTEST_SHARD_INDEX=${_i}"
      COST ${ZYN_TEST_CASES_PER_SHARD})
  endforeach()
endfunction()

# zyn_test_definitions(TARGET): where a test finds the sources and fixtures.
function(zyn_test_definitions target)
  target_compile_definitions(${target} PRIVATE
    ZYN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZYN_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

# zyn_test(NAME LIBS ...): one GoogleTest executable from every .cpp of the
# calling folder, registered with CTest.
function(zyn_test name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} zyn_test_config_dir zyn_sample_json GTest::gtest GTest::gtest_main)
  zyn_use_pch(${name} test)
  zyn_test_definitions(${name})
  # Preferences go to a folder of each test process's own, emptied before
  # every case (tests/support/PerProcessConfigDir.cpp).
  zyn_add_test_shards(${name} ${_srcs})
endfunction()

# zyn_bench(NAME LIBS ...): one Google Benchmark executable from every .cpp of
# the calling folder.
function(zyn_bench name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE ZYN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Precompiled headers (ZYN_PCH): the standard headers nearly every file pulls
# in are compiled once for the layer libraries and once, with GoogleTest, for
# the tests, and every library or test reuses them. A PCH is only reused by
# files compiled with the same options, hence one for each kind.
set(ZYN_PCH_STD
  <algorithm> <any> <array> <charconv> <climits> <cmath> <cstdarg> <cstddef>
  <cstdint> <cstdio> <cstdlib> <cstring> <deque> <functional> <initializer_list>
  <iterator> <limits> <map> <memory> <numeric> <set> <span> <stdexcept> <string>
  <string_view> <tuple> <type_traits> <unordered_map> <unordered_set> <utility>
  <vector>)

# The platform layers, lowest first.
set(ZYN_PLATFORM_LIBS zyn_mfc zyn_grid zyn_chart zyn_dockbar zyn_db zyn_koral_lib zyn_koral_util zyn_koral_base
    zyn_cmd)

# zyn_pch_target(NAME HEADERS ...): an object library that only makes the PCH.
function(zyn_pch_target name)
  set(_src ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// Compiled only for its precompiled header.\n")
  endif()
  add_library(${name} OBJECT ${_src})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# zyn_use_pch(TARGET KIND): TARGET reuses the PCH of KIND: lib (the standard
# headers; with ZYN_PCH_PLATFORM also the platform's most included headers,
# for every library above the platform's lowest layers, then called module)
# or test (those and GoogleTest's). GCC reads a precompiled header whole into
# every file that uses it: with the framework and database headers in it
# (over 350 MB) that read cost each table file more than parsing the headers
# it needs, so under GCC the PCH holds the standard headers only. Clang reads
# what a file uses of it, so there the platform's headers go in too.
function(zyn_use_pch target kind)
  if(ZYN_PCH)
    if(kind STREQUAL "module" AND NOT TARGET zyn_pch_module)
      set(kind lib)
    endif()
    target_precompile_headers(${target} REUSE_FROM zyn_pch_${kind})
  endif()
endfunction()

# The platform headers nearly every module and test file includes: the
# window classes, the model and result database, the grid, the table
# framework's platform base. Only the precompiled headers of a compiler that
# loads them lazily carry them (ZYN_PCH_PLATFORM).
set(ZYN_PCH_PLATFORM_HEADERS
  <afx.h> <CDBDoc.h> <CMDBCtrl.h> <CClassT.h> <CPostCtrl.h> <CGXGridCore.h>)

# The test programs' precompiled header also carries the database's and the
# record-table core's umbrella headers: nearly every test file includes them,
# and with them precompiled the database's class templates are instantiated
# once for all test files (40 % less compile time a test file). The table
# files' header leaves them out: those include a few of the database's
# classes each, and the larger header cost them more than it saved.
set(ZYN_PCH_TEST_PLATFORM_HEADERS <zyn_db.h> <zyn_post.h> <CTBCore.h> <CMsgDll.h>)
