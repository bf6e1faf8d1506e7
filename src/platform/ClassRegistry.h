// Game classes by name. A symbol names the class to create for it, and the root finds its rooms
// here as "level" followed by the room number.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class Clip;

// What a class's code relies on in its symbol: the labels it shows and the children it reaches,
// by the frame (a number or a label; "" for any frame) on which it reaches them ("a1.t.c1" names a
// grandchild: a1 on that frame, t and c1 on any frame of their parents). The library is
// checked against these at start-up, so a layout that lacks a name is found before anyone plays.
class Library;
struct Symbol;

struct ClassDecl {
  std::vector<std::string> labels;
  std::vector<std::pair<std::string, std::vector<std::string>>> children;
  int minFrames = 1;
};

// What a list of names cannot say (a room's tables against its layout): each problem is one
// line, which the library reports under the symbol's file.
using DeepCheck = std::function<std::vector<std::string>(const Library&, const Symbol&)>;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  struct Entry {
    Factory make;
    ClassDecl decl;
    DeepCheck deepCheck;
  };

  void add(const std::string& name, Factory make, ClassDecl decl = {}, DeepCheck deepCheck = {}) {
    entries_[name] = Entry{std::move(make), std::move(decl), std::move(deepCheck)};
  }
  template <class T>
  void add(const std::string& name, ClassDecl decl = {}) {
    add(name, [] { return std::make_shared<T>(); }, std::move(decl));
  }
  const Entry* find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, Entry>& entries() const { return entries_; }

 private:
  std::map<std::string, Entry> entries_;
};

}  // namespace tw
