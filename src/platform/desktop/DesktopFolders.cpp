/*
 * Picks the game's folders from the environment, where a variable set to nothing counts as unset.
 * The default folders are only named, not created; freshPrivateDir makes its folder on disk.
 */
#include "platform/desktop/DesktopFolders.h"

#include <cstdlib>

namespace tw {

std::filesystem::path defaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tarnwick";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/tarnwick";
  return std::filesystem::path(".tarnwick");
}

std::filesystem::path defaultCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tarnwick";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache/tarnwick";
  return {};
}

std::optional<std::filesystem::path> freshPrivateDir(const std::string& prefix) {
  std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
  // mkdtemp replaces the X's in place, so tmpl then holds the real name.
  if (!::mkdtemp(tmpl.data())) return std::nullopt;
  return std::filesystem::path(tmpl);
}

}  // namespace tw
