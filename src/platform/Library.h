// The library: every symbol file under an asset folder, read and checked once at start-up.
// Every fault is reported as "file: where: expected ..., found ..." and the game refuses to start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Symbol.h"

namespace tw {

// What each picture a symbol names turned out to be, looked up once a load: many symbols name the
// same picture, and each look costs the file system a resolved path and a read of the file's head.
class ArtFiles {
 public:
  enum class Verdict { Svg, Outside, Missing, NotSvg };
  struct Entry {
    Verdict verdict;
    std::string normal;  // baseDir / file, lexically normal: the name the renderers cache it by
  };
  // The picture file (as written in a symbol) of a symbol file in baseDir.
  const Entry& check(const std::filesystem::path& baseDir, const std::string& file, const std::filesystem::path& assets);

 private:
  std::map<std::string, std::optional<std::filesystem::path>> folders_;  // asset folder -> resolved, if it resolves
  std::map<std::string, Entry> entries_;
};

class Library {
 public:
  static constexpr int kFormat = 1;

  // Reads every *.json in the folders named "layout" beneath dir. Returns false when anything
  // is wrong; errors() says what.
  bool load(const std::filesystem::path& dir);
  // Checks that every child names a symbol, and every symbol against the declaration of its
  // class: registered, labels, children.
  bool check(const ClassRegistry& classes);
  // Adds one symbol from JSON text (tests; check() follows); the path is used only in messages.
  bool addFromText(const std::string& text, const std::string& path, const std::filesystem::path& baseDir = {});

  const Symbol* find(const std::string& name) const;
  // The child a dot path names in sym (platform/DotPath.h): the first name among sym's children
  // on frame (0: any frame), each further name among the children of the symbol the one before is
  // made of, on any of its frames. Null when a name is missing; *missing then says which, and in
  // what: no child "t" in DogRun.
  const ChildDef* childAt(const Symbol& sym, std::string_view path, int frame = 0, std::string* missing = nullptr) const;
  // The symbol that names this class (the root finds rooms by class name).
  const Symbol* findByClass(const std::string& className) const;
  const std::vector<std::string>& errors() const { return errors_; }
  const std::map<std::string, Symbol>& symbols() const { return symbols_; }
  const std::filesystem::path& root() const { return root_; }
  std::uintmax_t bytes() const { return bytes_; }

 private:
  bool parse(const std::string& text, const std::string& path, const std::filesystem::path& baseDir);
  bool resolveChildren();
  bool checkNesting(const std::function<void(const std::string&)>& report) const;

  // Pictures nest a handful of symbols deep; a longer chain is a mistake that would exhaust the stack.
  static constexpr int kDeepestSymbols = 64;

  std::filesystem::path root_;
  ArtFiles artFiles_;
  std::map<std::string, Symbol> symbols_;
  std::vector<std::string> errors_;
  std::uintmax_t bytes_ = 0;
};

}  // namespace tw
