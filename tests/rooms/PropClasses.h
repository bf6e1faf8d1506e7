// A room's layout against its code: each prop the room drives stands in each view as the class
// that view needs (the pressable prop where the player acts, the picture-only twin where nothing
// may be pressed). Rooms list their cases as a table; this walks the symbols and compares.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Library.h"

namespace tw::test {

// Where a prop stands and the class it must be there: the first name of `path` on the room's
// frame `scene` (empty: any frame), each next one on the frame given after a colon
// ("catpuz:2.puzzlemovedog"), else on any frame.
struct PropClass {
  const char* scene;
  const char* path;
  const char* cls;
};

// The class of the instance at path below the symbol, or what stops the walk: "(no t)",
// "(no symbol T)", "(a plain clip)".
inline std::string classAt(const Library& lib, const Symbol* sym, const std::string& where, const std::string& path) {
  int frame = where.empty() ? 0 : sym->frameOf(where);
  std::size_t start = 0;
  while (sym) {
    std::size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int next = 0;
    if (auto colon = part.find(':'); colon != std::string::npos) {
      next = std::stoi(part.substr(colon + 1));
      part = part.substr(0, colon);
    }
    const ChildDef* found = nullptr;
    for (const auto& c : sym->children)
      if (c.name == part && (frame == 0 || c.span.covers(frame))) found = &c;
    if (!found) return "(no " + part + ")";
    sym = lib.find(found->symbol);
    if (!sym) return "(no symbol " + found->symbol + ")";
    if (dot == std::string::npos) return sym->className.empty() ? "(a plain clip)" : sym->className;
    start = dot + 1;
    frame = next;
  }
  return "(nothing)";
}

// Every case of the table, on the symbol of the room class.
inline void expectPropClasses(const Library& lib, const std::string& roomClass, const std::vector<PropClass>& cases) {
  const Symbol* room = lib.findByClass(roomClass);
  ASSERT_NE(room, nullptr) << roomClass;
  for (const auto& c : cases) EXPECT_EQ(classAt(lib, room, c.scene, c.path), c.cls) << c.path << " in \"" << c.scene << "\"";
}

}  // namespace tw::test
