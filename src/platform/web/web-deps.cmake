# What the browser build takes from the system: the JSON reader's headers alone. Its include
# folder is a folder of its own, so none of the system's other headers reach the browser build.
set(TW_WEB_JSON ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TW_WEB_JSON})
if(NOT EXISTS ${TW_WEB_JSON}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${TW_WEB_JSON}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${TW_WEB_JSON})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
