// Symbol files as a stranger could write them, read and checked against the game's classes.
// Several files in one input are separated by a line "----", so cycles and references between
// symbols are reachable. The reader may refuse anything; it must never crash, hang or overflow.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "GameClasses.h"
#include "platform/ClassRegistry.h"
#include "platform/Library.h"

namespace {

const tw::ClassRegistry& gameClasses() {
  static const tw::ClassRegistry classes = [] {
    tw::ClassRegistry c;
    tw::registerGameClasses(c);
    return c;
  }();
  return classes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Art paths resolve against the game's own layout folder, so real art and escapes both occur.
  static const std::filesystem::path base = std::filesystem::path(TARNWICK_SOURCE_DIR) / "src/shell/layout";
  tw::Library lib;
  int n = 0;
  while (!input.empty() && n < 16) {
    std::size_t cut = input.find("\n----\n");
    std::string_view one = input.substr(0, cut);
    lib.addFromText(std::string(one), "layout/F" + std::to_string(n++) + ".json", base);
    input = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 6);
  }
  lib.check(gameClasses());
  return 0;
}
