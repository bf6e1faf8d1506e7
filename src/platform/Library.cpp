#include "platform/Library.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/DotPath.h"

namespace tw {

bool Library::load(const std::filesystem::path& dir) {
  root_ = dir;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    errors_.push_back(dir.string() + ": folder: expected the game's asset folder, found nothing there");
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Symbol files live in folders named "layout", their pictures in "art" beside them.
    std::string folder = it->path().parent_path().filename().string();
    if (folder == "layout" && it->path().extension() == ".json") files.push_back(it->path());
    if (folder == "layout" || folder == "art") bytes_ += it->file_size();
  }
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!in) {
      errors_.push_back(f.string() + ": file: expected a readable file, found an error reading it");
      continue;
    }
    parse(ss.str(), f.string(), f.parent_path());
  }
  resolveChildren();
  return errors_.empty();
}

bool Library::addFromText(const std::string& text, const std::string& path, const std::filesystem::path& baseDir) {
  std::size_t before = errors_.size();
  parse(text, path, baseDir);
  return errors_.size() == before;
}

bool Library::resolveChildren() {
  bool ok = true;
  for (const auto& [name, sym] : symbols_) {
    for (std::size_t i = 0; i < sym.children.size(); ++i) {
      const ChildDef& c = sym.children[i];
      if (c.kind == ChildKind::Symbol && !symbols_.count(c.symbol)) {
        std::string msg = sym.file + ": children[" + std::to_string(i) + "]" + (c.name.empty() ? "" : " (" + c.name + ")") +
                          ".symbol: expected a symbol of the library, found \"" + c.symbol + "\"";
        if (std::find(errors_.begin(), errors_.end(), msg) == errors_.end()) errors_.push_back(msg);
        ok = false;
      }
    }
  }
  return ok;
}

bool Library::check(const ClassRegistry& classes) {
  std::size_t before = errors_.size();
  resolveChildren();
  for (const auto& [name, sym] : symbols_) {
    if (sym.className.empty()) continue;
    const ClassRegistry::Entry* entry = classes.find(sym.className);
    if (!entry) {
      errors_.push_back(sym.file + ": class: expected a class the game registers, found \"" + sym.className + "\"");
      continue;
    }
    const ClassDecl& decl = entry->decl;
    if (sym.frames < decl.minFrames)
      errors_.push_back(sym.file + ": frames: expected at least " + std::to_string(decl.minFrames) + " frames for class " +
                        sym.className + ", found " + std::to_string(sym.frames));
    if (entry->deepCheck)
      for (const auto& problem : entry->deepCheck(*this, sym)) errors_.push_back(sym.file + ": " + problem);
    for (const auto& label : decl.labels)
      if (!sym.frameOf(label))
        errors_.push_back(sym.file + ": labels: expected the label \"" + label + "\" that class " + sym.className + " shows, found none");
    for (const auto& [where, names] : decl.children) {
      int frame = 0;
      if (!where.empty()) {
        frame = sym.frameOf(where);
        if (!frame && where.find_first_not_of("0123456789") == std::string::npos) frame = std::stoi(where);
        if (frame < 1 || frame > sym.frames) {
          errors_.push_back(sym.file + ": labels: expected the frame \"" + where + "\" where class " + sym.className +
                            " reaches its children, found none");
          continue;
        }
      }
      for (const auto& n : names) {
        if (!childAt(sym, n, frame))
          errors_.push_back(sym.file + ": children: expected a child \"" + n + "\"" +
                            (frame ? " on frame " + std::to_string(frame) + (where != std::to_string(frame) ? " (\"" + where + "\")" : "") : "") +
                            " that class " + sym.className + " uses, found none");
      }
    }
  }
  return errors_.size() == before;
}

const Symbol* Library::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

const ChildDef* Library::childAt(const Symbol& sym, std::string_view path, int frame, std::string* missing) const {
  const Symbol* in = &sym;
  std::string inName = sym.name;
  const ChildDef* found = nullptr;
  for (const auto& part : dotSegments(path)) {
    found = nullptr;
    if (in)
      for (const auto& c : in->children)
        if (c.name == part && (frame == 0 || c.span.covers(frame))) found = &c;
    if (!found) {
      if (missing) *missing = "no child \"" + part + "\" in " + inName;
      return nullptr;
    }
    // A text or a check box has no children: a name after it is missing in it.
    in = found->kind == ChildKind::Symbol ? find(found->symbol) : nullptr;
    inName = in ? in->name : found->name;
    frame = 0;
  }
  return found;
}

const Symbol* Library::findByClass(const std::string& className) const {
  for (const auto& [n, s] : symbols_)
    if (s.className == className) return &s;
  return nullptr;
}

}  // namespace tw
