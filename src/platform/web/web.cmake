# The browser backend and the module: tarnwick.js + tarnwick.wasm. The page, its data package, the
# sounds, the manifest and the service worker are put beside them by scripts/build-web.
# The backend is a library of the platform's layer (it reaches the runtime only, never the game);
# the module's main (src/web_main.cpp) hands it the game's classes, as src/main.cpp does the desktop's.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
# The script driver answers the page's questions (tests ask what is on the stage and where).
add_library(tw_web STATIC ${WEB_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/headless/Driver.cpp)
target_link_libraries(tw_web PUBLIC tw_platform)
add_executable(tarnwick ${CMAKE_SOURCE_DIR}/src/web_main.cpp)
target_link_libraries(tarnwick PRIVATE tw_web tw_game)
target_link_options(tarnwick PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall','UTF8ToString']"
  "SHELL:-s ENVIRONMENT=web")
