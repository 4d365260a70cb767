# Writes OUT, a C++ source holding the resource files of DIR as string
# literals, so the library carries its resources without a path at run time.
set(_files dialogs.json menus.json strings.tsv)
set(_text "// Generated from the files under resources/; do not edit.\n")
foreach(_f ${_files})
  file(READ ${DIR}/${_f} _content)
  string(MAKE_C_IDENTIFIER ${_f} _id)
  string(APPEND _text "extern const char kAfxRes_${_id}[];\nconst char kAfxRes_${_id}[] = R\"zynres(${_content})zynres\";\n")
endforeach()
file(WRITE ${OUT}.tmp "${_text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
