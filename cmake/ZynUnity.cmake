# Unity builds (ZYN_UNITY, on in scripts/test.sh): the files of the libraries
# and test programs named below compile a batch at a time, each batch one
# translation unit. Under the sanitizers at -O0 most of such a file's compile
# time goes to the inline and template code every file emits again (the
# database's class templates, the containers, GoogleTest's); a batch emits it
# once, and a library builds in about a third of the time.
#
# Only folders whose files keep their file-local names apart are batched (the
# table files end theirs in the table's short name: framework/README-tables.md).
# Day-to-day builds keep one unit per file, so an edit recompiles one file and
# a missing include still shows.
# A file of a batched target that cannot share a unit with its neighbours is
# listed in cmake/ZynUnitySkip.txt (a path from the project root a line):
# one whose explicit template instantiations another file of the batch makes
# too, or whose file-local names another file defines too.
set(ZYN_UNITY_BATCH 16 CACHE STRING "Source files per unit of a unity build")
set(ZYN_UNITY_TARGETS
    zyn_mfc zyn_grid zyn_db zyn_koral_lib zyn_koral_util zyn_tb_framework zyn_tb_dialogs zyn_tb_views
    zyn_ccx zyn_sample
    test_zyn_db test_ccx test_views test_result_tables test_design_results test_member_types
    test_loads test_design_params test_nodes_members test_koral_util test_module test_hinge_tables
    test_properties test_mfc test_grid)
# The table files (many small files that each parse the framework's headers)
# and the host tests.
list(APPEND ZYN_UNITY_TARGETS zyn_tb_tables test_host)
# The other test programs but test_member_forces (its files share helper
# names), the frame engine's among them: theirs each instantiate Eigen's
# templates again, unoptimised, which a batch does once (test_frame_analysis
# compiles in a fifth of the time); and the nonlinear results' library.
list(APPEND ZYN_UNITY_TARGETS
     zyn_ccx_nl
     test_boundaries test_checker_table test_civil test_dialogs test_koral_base test_koral_lib test_links
     test_member_boundaries test_members test_modal_tables test_reactions test_table_differential
     test_table_helpers
     test_frame_analysis test_frame_beam test_frame_hinge test_frame_hinges_model test_frame_model
     test_frame_shell test_frame_wall)
# The frame engine (at -O1 even here, tools/frame/CMakeLists.txt) in two
# batches, so that two cores share it: its files each instantiated and
# optimised the same Eigen and Spectra templates (180 against 130 CPU
# seconds); and the model's files, which also each parse the database's
# headers.
list(APPEND ZYN_UNITY_TARGETS zyn_frame zyn_frame_model)
set(ZYN_UNITY_BATCH_zyn_frame 8 CACHE STRING "Frame engine files per unit of a unity build")
# A target may batch otherwise: ZYN_UNITY_BATCH_<target>.
set(ZYN_UNITY_BATCH_zyn_tb_tables 16 CACHE STRING "Table files per unit of a unity build")

# zyn_unity_apply(): batches the targets above, leaving the listed files
# alone. Called once, after every target is defined.
function(zyn_unity_apply)
  if(NOT ZYN_UNITY)
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/ZynUnitySkip.txt _lines REGEX "^[^#]")
  set(_skip)
  foreach(_l ${_lines})
    string(STRIP "${_l}" _l)
    if(_l)
      list(APPEND _skip ${PROJECT_SOURCE_DIR}/${_l})
    endif()
  endforeach()
  foreach(_t ${ZYN_UNITY_TARGETS})
    if(NOT TARGET ${_t})
      continue()
    endif()
    set(_batch ${ZYN_UNITY_BATCH})
    if(DEFINED ZYN_UNITY_BATCH_${_t})
      set(_batch ${ZYN_UNITY_BATCH_${_t}})
    endif()
    set_target_properties(${_t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${_batch})
    get_target_property(_srcs ${_t} SOURCES)
    get_target_property(_dir ${_t} SOURCE_DIR)
    foreach(_s ${_srcs})
      if(NOT IS_ABSOLUTE ${_s})
        set(_s ${_dir}/${_s})
      endif()
      if(_s IN_LIST _skip)
        set_source_files_properties(${_s} TARGET_DIRECTORY ${_t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
