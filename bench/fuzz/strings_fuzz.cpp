// String tables as a damaged or hostile file could hold them: read from a file as the game reads
// them, then looked up by keys taken from the table itself and by keys it lacks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "strings/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // In memory where the system has a memory file system: a million writes to a disk are slow.
  static const std::filesystem::path file =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
      ("tarnwick-fuzz-table-" + std::to_string(::getpid()) + ".txt");
  std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string error;
  auto loaded = tw::StringTable::load(file, &error);
  if (loaded.has_value() != error.empty()) __builtin_trap();  // exactly one of a table and a reason
  tw::StringTable table(bytes);
  table.lookup("IDS_TR_PLAY=");
  table.lookup("");
  table.lookup("=");
  // Keys the table holds: the head of each of its first lines.
  std::size_t start = 0;
  for (int i = 0; i < 8 && start < bytes.size(); ++i) {
    std::size_t end = bytes.find('\n', start);
    std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    table.lookup(line.substr(0, line.find('=') == std::string::npos ? line.size() : line.find('=') + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return 0;
}
