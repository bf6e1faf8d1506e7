// Dot paths: "panel2_mc.box" names box, a child of panel2_mc. Rooms' tables, puzzles' results,
// props, the class declarations and the script driver all name clips this way; every one of them
// walks the path through the two walkers here, so they all read it alike and fail alike.
//
// Use:
//   Clip& box = room.at("panel2_mc.box");      // a missing name is a layout fault (Clip.h)
//   Clip* box = room.findAt("panel2_mc.box");  // null instead, and the name that is missing
//   const ChildDef* def = library.childAt(sym, "a1.t.c1", frame);   // the same in the symbols
//
// A segment is an instance name; in Clip::findAt, "*name" is the first descendant of that name at
// any depth and "@Class" the first descendant of that class.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// "a.b.c" gives a, b, c; an empty path gives nothing; "a..b" keeps the empty segment, which no
// clip is named, so a path with a doubled dot is always missing.
inline std::vector<std::string> dotSegments(std::string_view path) {
  std::vector<std::string> out;
  if (path.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = path.find('.', start);
    out.emplace_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

// The segments joined back: {"panel2_mc", "box"} gives "panel2_mc.box".
inline std::string dotPath(const std::vector<std::string>& segments) {
  std::string out;
  for (const auto& s : segments) out += (out.empty() ? "" : ".") + s;
  return out;
}

}  // namespace tw
