# zyn_module_layer(NAME DEPS ...): one library of the module (static, or shared
# with ZYN_SHARED_LIBS) from every .cpp below the calling folder. Module headers are included with their path
# from the project root ("framework/CTBView.h"), so the root is the only
# include folder a module library publishes; which layer may include which is
# checked by the test in tests/layers.
#
# Tables register themselves (and their runtime classes) from static
# initialisers, so a module library is always linked whole: CMake wants
# one link feature per library everywhere it appears, hence every link to a
# module library (zyn_tb*) carries WHOLE_ARCHIVE. A shared library is loaded
# whole anyway, so it is linked plainly.
function(zyn_link_whole name scope dep)
  if(ZYN_SHARED_LIBS)
    target_link_libraries(${name} ${scope} ${dep})
  else()
    target_link_libraries(${name} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endif()
endfunction()

function(zyn_module_layer name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} ${ZYN_LIBRARY_TYPE} ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  zyn_use_pch(${name} module)
  foreach(_dep ${ARGN})
    if(_dep MATCHES "^zyn_tb")
      zyn_link_whole(${name} PUBLIC ${_dep})
    else()
      target_link_libraries(${name} PUBLIC ${_dep})
    endif()
  endforeach()
endfunction()
