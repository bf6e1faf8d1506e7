// The folders the desktop game keeps things in: the player's save folder by the XDG rules, and a
// fresh private folder for a run that must not touch the player's records.
// Depends on POSIX (mkdtemp) and the environment (XDG_DATA_HOME, HOME).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

// $XDG_DATA_HOME/tarnwick, else ~/.local/share/tarnwick, else ./.tarnwick.
std::filesystem::path defaultSaveDir();
// $XDG_CACHE_HOME/tarnwick, else ~/.cache/tarnwick; empty when neither can be named.
std::filesystem::path defaultCacheDir();
// A new empty folder only this user can enter, /tmp/<prefix>-XXXXXX; nullopt when none can be made.
std::optional<std::filesystem::path> freshPrivateDir(const std::string& prefix);

}  // namespace tw
