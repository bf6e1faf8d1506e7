# The browser backend and the module: tarnwick.js + tarnwick.wasm. The page, its data package, the
# sounds, the manifest and the service worker are put beside them by scripts/build-web.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
# The script driver answers the page's questions (tests ask what is on the stage and where).
add_executable(tarnwick ${WEB_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/headless/Driver.cpp)
target_link_libraries(tarnwick PRIVATE tw_game)
target_include_directories(tarnwick PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_options(tarnwick PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall','UTF8ToString']"
  "SHELL:-s ENVIRONMENT=web")
