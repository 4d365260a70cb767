# zyn_module_layer(NAME DEPS ...): one static library of the module from every
# .cpp below the calling folder. Module headers are included with their path
# from the project root ("framework/CTBView.h"), so the root is the only
# include folder a module library publishes; which layer may include which is
# checked by the test in tests/layers.
#
# Tables register themselves (and their runtime classes) from static
# initialisers, so a module library is always linked whole: CMake wants
# one link feature per library everywhere it appears, hence every link to a
# module library (zyn_tb*) carries WHOLE_ARCHIVE.
function(zyn_module_layer name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(_dep ${ARGN})
    if(_dep MATCHES "^zyn_tb")
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${_dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${_dep})
    endif()
  endforeach()
endfunction()
