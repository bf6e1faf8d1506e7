// Save records as files on the desktop: <dir>/<name>.json, each written to a temporary file beside
// it, flushed to the disk and renamed over the old one, so a crash or a full disk never leaves
// half a record. A damaged record is renamed to <name>.json.corrupt, or .corrupt-2, -3 … beside
// the copies set aside before; temporary files that a killed write left are removed at the next load.
// Depends on POSIX (mkstemp, fsync, a directory opened for its own fsync).
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/RecordStorage.h"

namespace tw {

// Writes the whole text of a record into an open temporary file; false when it could not.
// The default is fwrite; tests pass one that fails half-way, as a full disk would.
using FileWriter = std::function<bool(std::FILE* file, const std::string& bytes)>;

class FileRecords : public RecordStorage {
 public:
  explicit FileRecords(std::filesystem::path dir, FileWriter writer = {});

  Loaded load(const std::string& name) override;
  std::optional<std::string> save(const std::string& name, const std::string& text) override;
  std::string setAside(const std::string& name) override;
  std::string where(const std::string& name) const override { return file(name).string(); }

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path file(const std::string& name) const { return dir_ / (name + ".json"); }

  std::filesystem::path dir_;
  FileWriter writer_;
};

}  // namespace tw
