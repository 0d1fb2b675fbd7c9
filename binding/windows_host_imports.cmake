# Windows resolves a DLL's imports by the name of the DLL that exports them, and the Node-API
# functions live in the executable that runs the module: node.exe, bun.exe, deno.exe or a
# renamed copy. The module therefore imports them from node.exe through a delay-load import
# library, made here by dlltool from the .def file that the npm package node-api-headers ships
# beside its headers, and win_delay_load_hook.cc answers the first call's load of node.exe with
# the running executable, whatever its name.
set(NOLVA_FLEX_NODE_API_DEF "${node_include_dir}/../def/node_api.def" CACHE FILEPATH
    "The .def file listing the Node-API exports (that of the npm package node-api-headers)")
if(NOT EXISTS "${NOLVA_FLEX_NODE_API_DEF}")
  message(FATAL_ERROR
    "${NOLVA_FLEX_NODE_API_DEF} not found. A Windows build links against an import library made "
    "from the .def file of the npm package node-api-headers (npm ci installs it): pass "
    "-DNOLVA_FLEX_NODE_INCLUDE_DIR=node_modules/node-api-headers/include, or name the file with "
    "-DNOLVA_FLEX_NODE_API_DEF.")
endif()
if(NOT NOLVA_FLEX_DLLTOOL)
  find_program(NOLVA_FLEX_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
endif()
set(node_api_imports "${CMAKE_CURRENT_BINARY_DIR}/libnode_api_delayed.a")
execute_process(
  COMMAND "${NOLVA_FLEX_DLLTOOL}" --input-def "${NOLVA_FLEX_NODE_API_DEF}" --dllname node.exe
          --output-delaylib "${node_api_imports}"
  RESULT_VARIABLE dlltool_status)
if(NOT dlltool_status EQUAL 0)
  message(FATAL_ERROR "${NOLVA_FLEX_DLLTOOL} could not make ${node_api_imports}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${NOLVA_FLEX_NODE_API_DEF}")
target_sources(nolva_flex_node_headers INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/win_delay_load_hook.cc")
target_link_libraries(nolva_flex_node_headers INTERFACE "${node_api_imports}")
