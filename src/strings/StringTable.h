// One language's table of "IDS_TR_" key lines, and the list of the 33 languages the game ships.
//
// A table is kept as the raw bytes of its file; a lookup scans its lines from the top and takes the
// first line whose head (the part before any "|") begins with the key. A key the table lacks does not
// fail: the caller gets what the scan left behind on the last line, which is empty for a table that
// ends with a line feed. Labels show that text as it stands, so a gap in a translation shows as an
// empty label instead of stopping the game.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// One entry of the language picker: the name its row shows, the label of its flag frame and the
// code of its table file (`tables/<code>.txt`).
struct LanguageInfo {
  std::string_view name;
  std::string_view flag;
  std::string_view code;
};

// Indexed by the stored language number, 1 to 33; element 0 is empty so that numbers index directly.
const std::array<LanguageInfo, 34>& languages();

class StringTable {
 public:
  // Takes the file's bytes as they are. Bytes that are not UTF-8 read as U+FFFD, one per byte, so
  // a damaged table still looks up whatever it can.
  explicit StringTable(std::string bytes);

  // Reads a table file. On failure returns nullopt and, when `error` is given, sets it to
  // "FILE: cannot read" or "FILE: line N: expected UTF-8 text, found invalid bytes".
  static std::optional<StringTable> load(const std::filesystem::path& path, std::string* error);

  // `keyWithEquals` is the key with its "=", as labels ask for it ("IDS_TR_PLAY=").
  std::string lookup(const std::string& keyWithEquals) const;

  const std::string& bytes() const;

  // Why these bytes cannot be a table the lookup reads right (nullopt when they can): a carriage
  // return, or no key line at all. load() refuses such a file, naming the line.
  static std::optional<std::string> formatFault(const std::string& bytes);

 private:
  std::string bytes_;
  std::vector<std::string> lines_;  // decoded text without the byte-order mark, split at every LF
  std::map<std::string, std::vector<std::size_t>> byKey_;  // head up to its first "=" -> lines, in order
};

}  // namespace tw
