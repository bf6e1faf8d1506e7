// Reading one symbol file: the document, its labels, art and children, each fault named by the
// place in the file where it stands (docs/layout-format.md describes the format).
#include "platform/Library.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tw {
namespace {

using nlohmann::json;

// Turns the text of one symbol file into a Symbol in the library, or records faults and stores
// nothing. Library::parse drives it: readDocument checks the JSON as a whole, then the header
// fields, labels, art, hit area and children are read through one Reader, which holds the file
// name, the shared error list and a success flag. After a bad value reading goes on with a default
// or skips the item, so one pass can report several faults; only a bad document ends it at once.
// The frame count must be set before the labels, and the labels before anything with a span.
std::string describe(const json& v) {
  if (v.is_null()) return "nothing";
  std::string s = v.dump();
  // Keeps messages short: a dump of 61 characters or more becomes its first 57 plus three dots, 60
  // in all.
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// Reads one symbol file, collecting faults as "file: where: expected ..., found ...".
class Reader {
 public:
  // The error list belongs to the caller and may already hold faults from elsewhere, so success is
  // tracked in ok_ and not by whether the list is empty.
  Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

  void fault(const std::string& where, const std::string& expected, const std::string& found) {
    errors_.push_back(file_ + ": " + where + ": expected " + expected + ", found " + found);
    ok_ = false;
  }
  bool ok() const { return ok_; }

  double number(const json& obj, const char* key, const std::string& where, double fallback) {
    // The key must be known to exist before the lookup below, because operator[] on a const json
    // object has no defined result for a missing key. The other readers test first for the same
    // reason.
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) {
      fault(where + "." + key, "a number", describe(v));
      return fallback;
    }
    return v.get<double>();
  }
  std::string text(const json& obj, const char* key, const std::string& where, bool required) {
    if (!obj.contains(key)) {
      // An empty where means the key sits at the top of the document, so it is named alone,
      // without a leading dot.
      if (required) fault(where.empty() ? key : where + "." + key, "a text", "nothing");
      return {};
    }
    const json& v = obj[key];
    if (!v.is_string()) {
      fault(where.empty() ? key : where + "." + key, "a text", describe(v));
      return {};
    }
    return v.get<std::string>();
  }
  bool flag(const json& obj, const char* key, const std::string& where, bool fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_boolean()) {
      fault(where + "." + key, "true or false", describe(v));
      return fallback;
    }
    return v.get<bool>();
  }
  Rect rect(const json& obj, const std::string& where) {
    return Rect{number(obj, "x", where, 0), number(obj, "y", where, 0), number(obj, "w", where, 0), number(obj, "h", where, 0)};
  }
  std::uint32_t colour(const json& obj, const char* key, const std::string& where, std::uint32_t fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    // The limit is checked on the 64-bit value, before the cast to 32 bits could cut off high
    // digits.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFFFFFF) return static_cast<std::uint32_t>(v.get<std::uint64_t>());
    if (v.is_string()) {
      std::string s = v.get<std::string>();
      // With the length and all six digits checked, stoul cannot throw. "#ff8000" gives "ff8000"
      // in base 16, which is 16744448.
      if (s.size() == 7 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    }
    fault(where + "." + key, "a colour \"#rrggbb\"", describe(v));
    return fallback;
  }

  // A frame is a number or a label of the symbol; a span is one frame or [from, to].
  int frame(const json& v, const Symbol& sym, const std::string& where) {
    if (v.is_number_integer()) {
      int f = v.get<int>();
      // Needs sym.frames to be final already. The fallback of 1 is a valid frame in every symbol,
      // so reading can go on after the fault.
      if (f >= 1 && f <= sym.frames) return f;
      fault(where, "a frame from 1 to " + std::to_string(sym.frames), describe(v));
      return 1;
    }
    if (v.is_string()) {
      // frameOf gives 0 for an unknown label, which cannot be mistaken for a hit because
      // readLabels stores no frame below 1.
      int f = sym.frameOf(v.get<std::string>());
      if (f > 0) return f;
      fault(where, "a label of this symbol", describe(v));
      return 1;
    }
    fault(where, "a frame number or label", describe(v));
    return 1;
  }
  FrameSpan span(const json& obj, const Symbol& sym, const std::string& where) {
    // Without "frames" the item lasts the whole timeline: in a symbol of 20 frames, 1 to 20.
    if (!obj.contains("frames")) return FrameSpan{1, sym.frames};
    const json& v = obj["frames"];
    if (v.is_array()) {
      if (v.size() != 2) {
        fault(where + ".frames", "[from, to]", describe(v));
        return FrameSpan{1, sym.frames};
      }
      FrameSpan s{frame(v[0], sym, where + ".frames[0]"), frame(v[1], sym, where + ".frames[1]")};
      // Both ends count, so [5, 5] is accepted and covers one frame, while [6, 5] is a fault.
      if (s.from > s.to) fault(where + ".frames", "from <= to", describe(v));
      return s;
    }
    int f = frame(v, sym, where + ".frames");
    return FrameSpan{f, f};
  }

 private:
  std::string file_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

TextDef readText(Reader& r, const json& t, const std::string& where) {
  TextDef def;
  if (!t.is_object()) {
    r.fault(where, "an object", describe(t));
    return def;
  }
  def.rect = r.rect(t, where);
  def.style.size = r.number(t, "size", where, 24);
  def.style.color = r.colour(t, "color", where, 0x000000);
  def.style.bold = r.flag(t, "bold", where, false);
  def.style.wrap = r.flag(t, "wrap", where, false);
  std::string align = r.text(t, "align", where, false);
  // An absent align and one of the wrong type both arrive here as empty text. Neither is reported
  // at this point: the first means left, and text has already recorded the second.
  if (align == "center") def.style.align = Align::Center;
  else if (align == "right") def.style.align = Align::Right;
  else if (!align.empty() && align != "left") r.fault(where + ".align", "left, center or right", "\"" + align + "\"");
  def.value = r.text(t, "value", where, false);
  def.label = r.text(t, "label", where, false);
  return def;
}



// The document: one JSON object of the current format, with no key written twice in one object
// (a label used twice would silently keep only one). Null, with the fault, otherwise.
std::optional<json> readDocument(Reader& r, const std::string& textIn) {
  // A stack with one set of keys for each object still open, so the same key may appear in
  // different objects. In {"labels": {"a": 1, "a": 2}} the inner set already holds "a" when the
  // second one comes, and that name is kept as the duplicate. The parsed document could not show
  // this, since it holds each key once.
  std::vector<std::set<std::string>> openObjects;
  std::string duplicate;
  json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: openObjects.emplace_back(); break;
      case json::parse_event_t::object_end: if (!openObjects.empty()) openObjects.pop_back(); break;
      case json::parse_event_t::key:
        // Only the first duplicate is kept, so a file gets at most one such fault.
        if (!openObjects.empty() && !openObjects.back().insert(parsed.get<std::string>()).second && duplicate.empty())
          duplicate = parsed.get<std::string>();
        break;
      default: break;
    }
    // Returning true keeps the value; false would drop it from the document.
    return true;
  };
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value. It
  // is tested before the duplicate is reported, so broken JSON is reported as broken JSON.
  json doc = json::parse(textIn, watch, false);
  if (!doc.is_discarded() && !duplicate.empty()) {
    r.fault("\"" + duplicate + "\"", "each key (each label) once in its object", "it twice");
    return std::nullopt;
  }
  if (doc.is_discarded()) {
    // Find where the JSON goes wrong, for the message.
    try {
      // Parsed a second time with exceptions on, because only the exception carries the byte
      // position.
      json again = json::parse(textIn);
      (void)again;
    } catch (const json::parse_error& e) {
      r.fault("byte " + std::to_string(e.byte), "valid JSON", "a syntax error (" + std::string(e.what()).substr(0, 120) + ")");
    }
    return std::nullopt;
  }
  if (!doc.is_object()) {
    r.fault("top", "an object", describe(doc));
    return std::nullopt;
  }
  if (!doc.contains("format") || !doc["format"].is_number_integer() || doc["format"].get<int>() != Library::kFormat) {
    // A missing format is replaced by null, which describe words as "nothing".
    r.fault("format", "format " + std::to_string(Library::kFormat), describe(doc.value("format", json())));
    return std::nullopt;
  }
  return doc;
}

void readLabels(Reader& r, const json& doc, Symbol& sym) {
  if (!doc.contains("labels")) return;
  const json& labels = doc["labels"];
  if (!labels.is_object()) {
    r.fault("labels", "an object of label: frame", describe(labels));
    return;
  }
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    std::string where = "labels." + it.key();
    // The type test comes first because get<int> throws on a value such as a text. Labels must be
    // frame numbers; unlike spans, they cannot refer to other labels.
    if (!it.value().is_number_integer() || it.value().get<int>() < 1 || it.value().get<int>() > sym.frames) {
      r.fault(where, "a frame from 1 to " + std::to_string(sym.frames), describe(it.value()));
      continue;
    }
    sym.labels[it.key()] = it.value().get<int>();
  }
}

void readArt(Reader& r, const json& doc, Symbol& sym, const std::filesystem::path& baseDir) {
  if (!doc.contains("art")) return;
  const json& art = doc["art"];
  if (!art.is_array()) {
    r.fault("art", "a list", describe(art));
    return;
  }
  for (std::size_t i = 0; i < art.size(); ++i) {
    std::string where = "art[" + std::to_string(i) + "]";
    if (!art[i].is_object()) {
      r.fault(where, "an object", describe(art[i]));
      continue;
    }
    ArtPiece piece;
    std::string file = r.text(art[i], "file", where, true);
    piece.span = r.span(art[i], sym, where);
    piece.rect = r.rect(art[i], where);
    if (piece.rect.empty()) r.fault(where, "a size w, h above 0", describe(art[i]));
    if (!file.empty()) {
      std::filesystem::path p = baseDir / file;
      // The error_code overload makes a path that cannot be examined count as no file, where the
      // other overload would throw.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(p, ec)) r.fault(where + ".file", "an art file", "no file " + p.string());
      // This only tidies "." and ".." in the text of the path. The result is absolute only if
      // baseDir or the file entry is.
      piece.file = p.lexically_normal().string();
    }
    sym.art.push_back(piece);
  }
}

// A child's motion keyframes, in rising frame order.
void readKeys(Reader& r, const json& keys, const Symbol& sym, const std::string& where, ChildDef& def) {
  if (!keys.is_array()) {
    r.fault(where + ".keys", "a list of keyframes", describe(keys));
    return;
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    std::string kw = where + ".keys[" + std::to_string(k) + "]";
    if (!keys[k].is_object() || !keys[k].contains("frame")) {
      r.fault(kw, "a keyframe with a frame", describe(keys[k]));
      continue;
    }
    Keyframe key;
    key.frame = r.frame(keys[k]["frame"], sym, kw + ".frame");
    // An absent value stays unset, which differs from 0: the keyframe then says nothing about that
    // property.
    auto opt = [&](const char* n) -> std::optional<double> {
      if (!keys[k].contains(n)) return std::nullopt;
      return r.number(keys[k], n, kw, 0);
    };
    key.x = opt("x");
    key.y = opt("y");
    key.rotation = opt("rotation");
    std::optional<double> s = opt("scale");
    // "scale" serves both axes and the single-axis keys override it: scale 2 with scaleY 3 gives
    // scaleX 2 and scaleY 3. With none of them given, both stay unset.
    key.scaleX = keys[k].contains("scaleX") ? opt("scaleX") : s;
    key.scaleY = keys[k].contains("scaleY") ? opt("scaleY") : s;
    key.alpha = opt("alpha");
    // Equal frames are refused too, so keys on 1, 5, 5 fault at the third. Labels have been turned
    // into numbers by now, so the two forms can be mixed.
    if (!def.keys.empty() && key.frame <= def.keys.back().frame)
      r.fault(kw + ".frame", "frames in rising order", describe(keys[k]["frame"]));
    def.keys.push_back(key);
  }
}

// One child: a symbol, a text or a check box, its span, transform and keyframes. Null when it is
// not even an object of one kind.
std::optional<ChildDef> readChild(Reader& r, const json& c, const Symbol& sym, std::string& where) {
  if (!c.is_object()) {
    r.fault(where, "an object", describe(c));
    return std::nullopt;
  }
  ChildDef def;
  def.name = r.text(c, "name", where, false);
  // where is the caller's string, so the name also shows in the faults readChildren reports later,
  // as in "children[2] (door)".
  if (!def.name.empty()) where += " (" + def.name + ")";
  int kinds = int(c.contains("symbol")) + int(c.contains("text")) + int(c.contains("checkbox"));
  if (kinds != 1) {
    r.fault(where, "exactly one of symbol, text, checkbox", describe(c));
    return std::nullopt;
  }
  if (c.contains("symbol")) def.symbol = r.text(c, "symbol", where, true);
  else if (c.contains("text")) {
    def.kind = ChildKind::Text;
    def.text = readText(r, c["text"], where + ".text");
  } else {
    def.kind = ChildKind::CheckBox;
    def.text = readText(r, c["checkbox"], where + ".checkbox");
  }
  def.span = r.span(c, sym, where);
  def.x = r.number(c, "x", where, 0);
  def.y = r.number(c, "y", where, 0);
  // A missing scaleX or scaleY falls back to the common scale, and that to 1.
  double scale = r.number(c, "scale", where, 1);
  def.scaleX = r.number(c, "scaleX", where, scale);
  def.scaleY = r.number(c, "scaleY", where, scale);
  def.rotation = r.number(c, "rotation", where, 0);
  def.alpha = r.number(c, "alpha", where, 1);
  def.visible = r.flag(c, "visible", where, true);
  // Left unset when the file does not mention it, so that "not stated" can be told from true and
  // false.
  if (c.contains("mouseEnabled")) def.mouseEnabled = r.flag(c, "mouseEnabled", where, true);
  if (c.contains("keys")) readKeys(r, c["keys"], sym, where, def);
  return def;
}

// The children, each instance name at most once on any frame.
void readChildren(Reader& r, const json& doc, Symbol& sym) {
  if (!doc.contains("children")) return;
  const json& children = doc["children"];
  if (!children.is_array()) {
    r.fault("children", "a list", describe(children));
    return;
  }
  // Holds one (name, frame) pair for each frame a named child covers. Two children may share a
  // name when their spans do not meet: 1 to 10 and 11 to 20 pass, 1 to 10 and 10 to 12 clash on
  // frame 10.
  std::set<std::pair<std::string, int>> seen;
  for (std::size_t i = 0; i < children.size(); ++i) {
    std::string where = "children[" + std::to_string(i) + "]";
    std::optional<ChildDef> def = readChild(r, children[i], sym, where);
    if (!def) continue;
    if (!def->name.empty()) {
      for (int f = def->span.from; f <= def->span.to; ++f) {
        if (!seen.insert({def->name, f}).second) {
          r.fault(where + ".name", "an instance name used once on each frame", "\"" + def->name + "\" twice on frame " + std::to_string(f));
          // One fault for each child is enough; a long overlap would otherwise give one for every
          // shared frame.
          break;
        }
      }
    }
    sym.children.push_back(std::move(*def));
  }
}

}  // namespace

bool Library::parse(const std::string& textIn, const std::string& path, const std::filesystem::path& baseDir) {
  Reader r(path, errors_);
  std::optional<json> read = readDocument(r, textIn);
  if (!read) return false;
  const json& doc = *read;
  Symbol sym;
  sym.file = path;
  sym.name = r.text(doc, "symbol", "", true);
  sym.className = r.text(doc, "class", "", false);
  // Read as a double so that a count such as 2.5 is seen and refused, not silently rounded down.
  double frames = r.number(doc, "frames", "top", 1);
  // The range tests come before the cast, so the cast only sees values that fit an int. A missing
  // count is 1 and passes, so the fault below only looks up "frames" when it is there.
  if (frames < 1 || frames > 100000 || frames != static_cast<int>(frames)) {
    r.fault("frames", "a frame count from 1", describe(doc["frames"]));
    frames = 1;
  }
  sym.frames = static_cast<int>(frames);
  readLabels(r, doc, sym);
  readArt(r, doc, sym, baseDir);
  if (doc.contains("hitArea")) sym.hitArea = r.rect(doc["hitArea"], "hitArea");
  readChildren(r, doc, sym);
  // Tested only after every part has been read, so the faults of all of them are listed together.
  if (!r.ok()) return false;
  // The symbol stored first stays; the later file is refused and the message names both files.
  if (symbols_.count(sym.name)) {
    errors_.push_back(path + ": symbol: expected a symbol name used once in the library, found \"" + sym.name + "\" also in " +
                      symbols_[sym.name].file);
    return false;
  }
  // The subscript copies the name as the key before the assignment moves the symbol's contents
  // out.
  symbols_[sym.name] = std::move(sym);
  return true;
}

}  // namespace tw
