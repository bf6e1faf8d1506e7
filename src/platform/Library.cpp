/*
 * Turns a folder of JSON symbol files into a checked table of symbols, and answers lookups by
 * name, class and dot path. load gathers the files and parse reads each through a Reader; a file
 * with a fault adds no symbol. Links between symbols can be followed only once the files are in,
 * so resolveChildren and checkNesting run after the parsing, and check then holds the table
 * against the classes the game registers. Faults pile up as texts in errors_: a reading step that
 * meets a bad value reports it, puts in a fallback and goes on, so one run shows many faults.
 */
#include "platform/Library.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/DotPath.h"

namespace tw {
namespace {

using nlohmann::json;

// Positions, sizes and rotations beyond this are typing mistakes, not layouts.
constexpr double kFar = 100000;
// Layout files nest a few levels (children, keys, text); far deeper nesting is a broken or hostile
// file, refused before the JSON library walks it recursively.
constexpr int kDeepest = 64;
constexpr int kMaxFrames = 100000;
// Used as a bound on both signs, so a negative scale, which mirrors, is allowed.
constexpr double kMostScale = 1000;

// A stream drops the trailing zeros that std::to_string would print: the limit reads "100000", not
// "100000.000000".
std::string plain(double d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

// The offending value as a fault quotes it, 60 characters at most: a longer one keeps 57 and gains
// "...". Null reads as "nothing", which is also how parse words a missing format.
std::string describe(const json& v) {
  if (v.is_null()) return "nothing";
  std::string s = v.dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// How deep [ and { nest in a JSON text, strings skipped.
int nesting(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The flag covers just the one character after a backslash. In "\\" the second backslash
      // clears it, so the quote after it closes the string, while in "\"[" the quote is passed
      // over and the bracket is not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // Stops at the first bracket past the limit; the caller needs only to know that it was
      // passed.
      if (deepest > kDeepest) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// True when the file starts like an SVG picture: the renderers would otherwise fail only when
// the scene that shows it is first drawn.
bool looksLikeSvg(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  // A file shorter than the buffer ends the read early, so gcount, not the stream's state, tells
  // how much arrived. A file that cannot be opened gives 0 bytes and so false.
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head.find("<svg") != std::string::npos;
}

// Whether path lies inside the resolved folder once it is resolved too (symbolic links and "..").
bool inside(const std::filesystem::path& path, const std::filesystem::path& resolvedFolder) {
  std::error_code ec;
  const auto p = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const auto& f = resolvedFolder;
  // Compared component by component, not as text: "/game/assets2" begins with the letters of
  // "/game/assets" but is not inside it. A folder written with a trailing slash ends in an empty
  // component that a path below it lacks, hence the second case of the return.
  auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return fi == f.end() || (std::next(fi) == f.end() && fi->empty());
}

}  // namespace

// Judges one picture path and remembers the verdict, so a picture that many symbols show is looked
// up on disk once. A file that changes afterwards keeps its first verdict for as long as this
// object lives.
const ArtFiles::Entry& ArtFiles::check(const std::filesystem::path& baseDir, const std::string& file, const std::filesystem::path& assets) {
  std::string key = baseDir.native();
  // The zero character keeps the two parts apart: without it, folder "ab" with file "c" and folder
  // "a" with file "bc" would share an entry.
  key += '\0';
  key += file;
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  const std::filesystem::path p = baseDir / file;
  // The path is tidied as text only: "room/layout/../art/door.svg" becomes "room/art/door.svg".
  // Symbolic links are followed in inside, not here.
  Entry e{Verdict::Svg, p.lexically_normal().string()};
  auto folder = folders_.find(assets.native());
  if (folder == folders_.end()) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(assets, ec);
    // An asset folder that cannot be resolved is remembered as nothing, and then each picture
    // checked against it counts as Outside.
    folder = folders_.emplace(assets.native(), ec ? std::optional<std::filesystem::path>() : std::optional(resolved)).first;
  }
  std::error_code ec;
  // The order matters: the place is settled before the file is looked at, and its kind before its
  // content is read, so looksLikeSvg opens only regular files within the folder. An absolute path
  // is refused even when it points into the folder, since joining it to baseDir would discard
  // baseDir.
  if (std::filesystem::path(file).is_absolute() || !folder->second || !inside(p, *folder->second)) e.verdict = Verdict::Outside;
  else if (!std::filesystem::is_regular_file(p, ec)) e.verdict = Verdict::Missing;
  else if (!looksLikeSvg(p)) e.verdict = Verdict::NotSvg;
  return entries_.emplace(std::move(key), std::move(e)).first->second;
}

namespace {

// Reads one symbol file, collecting faults as "file: where: expected ..., found ...".
class Reader {
 public:
  Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

  // Marks the whole file as bad besides noting the text. parse asks ok() at the end and drops the
  // symbol, so the readers may leave fallback values in it after a fault.
  void fault(const std::string& where, const std::string& expected, const std::string& found) {
    errors_.push_back(file_ + ": " + where + ": expected " + expected + ", found " + found);
    ok_ = false;
  }
  bool ok() const { return ok_; }

  // A number within [lo, hi]: a layout is made by hand, and 1e308 or a negative size is a typo
  // that would draw nothing or overflow later, far from the file that holds it.
  double number(const json& obj, const char* key, const std::string& where, double fallback, double lo = -kFar,
                double hi = kFar) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) {
      fault(where + "." + key, "a number", describe(v));
      return fallback;
    }
    const double d = v.get<double>();
    // Written as a negated "inside the range", so that a NaN, which fails each comparison, would
    // be refused too.
    if (!(d >= lo && d <= hi)) {
      fault(where + "." + key, "a number from " + plain(lo) + " to " + plain(hi), describe(v));
      return fallback;
    }
    return d;
  }
  // A whole number within [lo, hi], read without wrapping: 4294967304 is not 8.
  std::optional<std::int64_t> whole(const json& v, std::int64_t lo, std::int64_t hi) {
    // The JSON library stores a whole number without a minus sign as unsigned. It is compared with
    // hi before the cast, because a value above the signed range would turn negative in it.
    if (v.is_number_unsigned()) {
      const std::uint64_t u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
      return static_cast<std::int64_t>(u);
    }
    if (!v.is_number_integer()) return std::nullopt;
    const std::int64_t i = v.get<std::int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return i;
  }
  // Gives an empty text both for a missing key and for a wrong type; only a required key is
  // reported when missing. At the top of the file where is empty and the key stands alone in the
  // message.
  std::string text(const json& obj, const char* key, const std::string& where, bool required) {
    if (!obj.contains(key)) {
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
    return Rect{number(obj, "x", where, 0), number(obj, "y", where, 0), number(obj, "w", where, 0, 0, kFar),
                number(obj, "h", where, 0, 0, kFar)};
  }
  std::uint32_t colour(const json& obj, const char* key, const std::string& where, std::uint32_t fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    // Takes a plain number up to 0xFFFFFF or exactly "#" and six hex digits. The digits are
    // checked before stoul, which would otherwise stop quietly at the first bad one: "#12zz00"
    // would read as 0x12.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFFFFFF) return static_cast<std::uint32_t>(v.get<std::uint64_t>());
    if (v.is_string()) {
      std::string s = v.get<std::string>();
      if (s.size() == 7 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    }
    fault(where + "." + key, "a colour \"#rrggbb\"", describe(v));
    return fallback;
  }

  // A frame is a number or a label of the symbol; a span is one frame or [from, to].
  int frame(const json& v, const Symbol& sym, const std::string& where) {
    if (v.is_number_integer()) {
      if (auto f = whole(v, 1, sym.frames)) return static_cast<int>(*f);
      fault(where, "a frame from 1 to " + std::to_string(sym.frames), describe(v));
      return 1;
    }
    if (v.is_string()) {
      int f = sym.frameOf(v.get<std::string>());
      if (f > 0) return f;
      fault(where, "a label of this symbol", describe(v));
      return 1;
    }
    fault(where, "a frame number or label", describe(v));
    return 1;
  }
  FrameSpan span(const json& obj, const Symbol& sym, const std::string& where) {
    // No "frames" means the symbol's whole timeline. A single value gives a span of one frame: 5
    // becomes {5, 5}, and both ends are included.
    if (!obj.contains("frames")) return FrameSpan{1, sym.frames};
    const json& v = obj["frames"];
    if (v.is_array()) {
      if (v.size() != 2) {
        fault(where + ".frames", "[from, to]", describe(v));
        return FrameSpan{1, sym.frames};
      }
      FrameSpan s{frame(v[0], sym, where + ".frames[0]"), frame(v[1], sym, where + ".frames[1]")};
      // The reversed span is still returned; the fault alone keeps the symbol out of the library.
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

// Shared by text fields and check boxes, which take the same keys. An align that is absent, empty
// or "left" leaves the style's own default.
TextDef readText(Reader& r, const json& t, const std::string& where) {
  TextDef def;
  if (!t.is_object()) {
    r.fault(where, "an object", describe(t));
    return def;
  }
  def.rect = r.rect(t, where);
  def.style.size = r.number(t, "size", where, 24, 1, 1000);
  def.style.color = r.colour(t, "color", where, 0x000000);
  def.style.bold = r.flag(t, "bold", where, false);
  def.style.wrap = r.flag(t, "wrap", where, false);
  std::string align = r.text(t, "align", where, false);
  if (align == "center") def.style.align = Align::Center;
  else if (align == "right") def.style.align = Align::Right;
  else if (!align.empty() && align != "left") r.fault(where + ".align", "left, center or right", "\"" + align + "\"");
  def.value = r.text(t, "value", where, false);
  def.label = r.text(t, "label", where, false);
  return def;
}


// One pass over the text that builds the document and finds what a plain parse would let through
// or throw on: a key written twice in one object (a label used twice would silently keep only
// one), a syntax error, a number too large for a double (1e400).
struct CheckedBuild : nlohmann::json_sax<json> {
  json doc;
  // These pointers reach into doc. They hold because a list grows only while it is the innermost
  // open one: by the time a push_back may move its elements, the pointers to those elements have
  // been popped.
  std::vector<json*> open;  // the objects and lists being filled, innermost last
  json* slot = nullptr;     // where an object's next value goes, after its key
  std::string duplicate, error;
  std::size_t errorByte = 0;

  // Stores a value where the parser now stands and returns its address: the document itself when
  // nothing is open, the end of a list, or the slot the last key left. start_object and
  // start_array push that address as the new innermost container.
  json* put(json&& v) {
    if (open.empty()) {
      doc = std::move(v);
      return &doc;
    }
    json& in = *open.back();
    if (in.is_array()) {
      in.push_back(std::move(v));
      return &in.back();
    }
    *slot = std::move(v);
    return slot;
  }
  bool null() override { return put(nullptr), true; }
  bool boolean(bool b) override { return put(b), true; }
  bool number_integer(number_integer_t n) override { return put(n), true; }
  bool number_unsigned(number_unsigned_t n) override { return put(n), true; }
  bool number_float(number_float_t n, const string_t&) override { return put(n), true; }
  bool string(string_t& t) override { return put(std::move(t)), true; }
  bool binary(binary_t& b) override { return put(json::binary(std::move(b))), true; }
  bool start_object(std::size_t) override {
    open.push_back(put(json::object()));
    return true;
  }
  bool key(string_t& k) override {
    json& in = *open.back();
    // Only the first repeated key is kept for the message. The parse runs on, with the later value
    // replacing the earlier one, and readJson then refuses the text.
    if (in.contains(k) && duplicate.empty()) duplicate = k;
    slot = &in[k];
    return true;
  }
  bool end_object() override {
    open.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open.push_back(put(json::array()));
    return true;
  }
  bool end_array() override {
    open.pop_back();
    return true;
  }
  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) override {
    errorByte = byte;
    error = "a syntax error (" + std::string(e.what()).substr(0, 120) + ")";
    // Returning false ends the parse at this point; the document built so far is not used.
    return false;
  }
};

// The JSON of one symbol file, or nothing when it is not a JSON object (the fault is reported).
std::optional<json> readJson(Reader& r, const std::string& text) {
  // Must come before the parse, and works on the raw text for that reason: with a limit of 64, the
  // 65th open bracket refuses the file.
  if (int depth = nesting(text); depth > kDeepest) {
    r.fault("top", "lists and objects nested at most " + std::to_string(kDeepest) + " deep", "deeper nesting");
    return std::nullopt;
  }
  CheckedBuild build;
  const bool parsed = json::sax_parse(text, &build);
  // A syntax error is reported ahead of a repeated key, as it has a byte position to point at.
  if (!build.error.empty()) {
    r.fault("byte " + std::to_string(build.errorByte), "valid JSON", build.error);
    return std::nullopt;
  }
  if (!build.duplicate.empty()) {
    r.fault("\"" + build.duplicate + "\"", "each key (each label) once in its object", "it twice");
    return std::nullopt;
  }
  if (!parsed) {
    r.fault("top", "valid JSON", "a text the parser refuses");
    return std::nullopt;
  }
  if (!build.doc.is_object()) {
    r.fault("top", "an object", describe(build.doc));
    return std::nullopt;
  }
  return std::move(build.doc);
}

// An optional section of a symbol file: null when the file has none, and null with the fault
// reported when it is there in the wrong shape.
enum class Shape { Object, List };
const json* section(Reader& r, const json& doc, const char* key, Shape shape, const std::string& expected) {
  if (!doc.contains(key)) return nullptr;
  const json& v = doc[key];
  if (shape == Shape::Object ? !v.is_object() : !v.is_array()) {
    r.fault(key, expected, describe(v));
    return nullptr;
  }
  return &v;
}

// Runs first, because labels, spans and keyframes are measured against sym.frames. A missing or
// unreadable count leaves 1, so "frames": "ten" also brings faults further down: a child on frame
// 5 is then told to use a frame from 1 to 1.
void readTop(Reader& r, const json& doc, Symbol& sym) {
  sym.name = r.text(doc, "symbol", "", true);
  sym.className = r.text(doc, "class", "", false);
  // No class is a plain clip; an empty one is a slip that would make a room a clip that does nothing.
  if (doc.contains("class") && doc["class"].is_string() && sym.className.empty()) r.fault("class", "a class name", "\"\"");
  sym.frames = 1;
  if (doc.contains("frames")) {
    if (auto f = r.whole(doc["frames"], 1, kMaxFrames)) sym.frames = static_cast<int>(*f);
    else if (doc["frames"].is_number()) r.fault("frames", "a frame count from 1 to " + std::to_string(kMaxFrames), describe(doc["frames"]));
    else r.fault("top.frames", "a number", describe(doc["frames"]));
  }
}

void readLabels(Reader& r, const json& doc, Symbol& sym) {
  const json* found = section(r, doc, "labels", Shape::Object, "an object of label: frame");
  if (!found) return;
  const json& labels = *found;
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    auto f = r.whole(it.value(), 1, sym.frames);
    if (!f) {
      r.fault("labels." + it.key(), "a frame from 1 to " + std::to_string(sym.frames), describe(it.value()));
      // The label is left out, so whatever names it later in the file is reported as well.
      continue;
    }
    sym.labels[it.key()] = static_cast<int>(*f);
  }
}

void readArt(Reader& r, const json& doc, Symbol& sym, const std::filesystem::path& baseDir, ArtFiles& files,
             const std::filesystem::path& assets) {
  const json* found = section(r, doc, "art", Shape::List, "a list");
  if (!found) return;
  const json& art = *found;
  for (std::size_t i = 0; i < art.size(); ++i) {
    std::string where = "art[" + std::to_string(i) + "]";
    if (!art[i].is_object()) {
      r.fault(where, "an object", describe(art[i]));
      continue;
    }
    ArtPiece piece;
    std::string file = r.text(art[i], "file", where, true);
    // Each part is read even after an earlier one failed, so one pass over the list shows the
    // faults of a piece together.
    piece.span = r.span(art[i], sym, where);
    piece.rect = r.rect(art[i], where);
    piece.stretch = r.flag(art[i], "stretch", where, false);
    if (piece.rect.empty()) r.fault(where, "a size w, h above 0", describe(art[i]));
    if (!file.empty()) {
      // Art is the game's own: a path that leaves the asset folder is never opened.
      const ArtFiles::Entry& seen = files.check(baseDir, file, assets);
      const ArtFiles::Verdict v = seen.verdict;
      if (v == ArtFiles::Verdict::Outside)
        r.fault(where + ".file", "a picture inside the asset folder", "\"" + file + "\"");
      else if (v == ArtFiles::Verdict::Missing)
        r.fault(where + ".file", "an art file", "no file " + (baseDir / file).string());
      else if (v == ArtFiles::Verdict::NotSvg)
        r.fault(where + ".file", "an SVG picture", "another kind of file in " + (baseDir / file).string());
      // The normalised path, so that two symbols reaching one picture by different ".." routes
      // from the same folder name it alike.
      piece.file = seen.normal;
    }
    sym.art.push_back(piece);
  }
}

void readHitArea(Reader& r, const json& doc, Symbol& sym) {
  const json* found = section(r, doc, "hitArea", Shape::Object, "an object with x, y, w, h");
  if (!found) return;
  const json& area = *found;
  sym.hitArea = r.rect(area, "hitArea");
  // An empty rectangle contains no point, so a clip with such a hit area could not be hit through
  // it.
  if (sym.hitArea->empty()) r.fault("hitArea", "a size w, h above 0", describe(area));
}

void readKeys(Reader& r, const json& keys, const Symbol& sym, ChildDef& def, const std::string& where) {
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
    // A property the keyframe does not write stays empty, which keeps it apart from one written as
    // 0.
    auto opt = [&](const char* n, double lo, double hi) -> std::optional<double> {
      if (!keys[k].contains(n)) return std::nullopt;
      return r.number(keys[k], n, kw, 0, lo, hi);
    };
    key.x = opt("x", -kFar, kFar);
    key.y = opt("y", -kFar, kFar);
    key.rotation = opt("rotation", -kFar, kFar);
    // "scale" serves both axes, and an axis with its own key overrides it: {"scale": 2, "scaleX":
    // 3} gives 3 and 2. It is read even when both axes override it, so a bad value there is still
    // reported.
    std::optional<double> s = opt("scale", -kMostScale, kMostScale);
    key.scaleX = keys[k].contains("scaleX") ? opt("scaleX", -kMostScale, kMostScale) : s;
    key.scaleY = keys[k].contains("scaleY") ? opt("scaleY", -kMostScale, kMostScale) : s;
    key.alpha = opt("alpha", 0, 1);
    // Frames are compared as numbers after labels are resolved, and an equal frame is refused too.
    // The key is kept after the fault and the next is measured against it: frames 1, 5, 3, 4 give
    // one fault, at 3.
    if (!def.keys.empty() && key.frame <= def.keys.back().frame)
      r.fault(kw + ".frame", "frames in rising order", describe(keys[k]["frame"]));
    def.keys.push_back(key);
  }
}

// One child; false when it is not a child at all (the fault is reported).
bool readChild(Reader& r, const json& c, const Symbol& sym, std::string where, ChildDef& def) {
  if (!c.is_object()) {
    r.fault(where, "an object", describe(c));
    return false;
  }
  def.name = r.text(c, "name", where, false);
  // where is a copy, so the name can be added for this child's messages alone: "children[3]
  // (box).x" is easier to find in a layout than an index.
  if (!def.name.empty()) where += " (" + def.name + ")";
  int kinds = int(c.contains("symbol")) + int(c.contains("text")) + int(c.contains("checkbox"));
  // With no kind or with two there is no telling what to read, so the child is given up here.
  // Later faults still return true, and the child goes on to the check of names.
  if (kinds != 1) {
    r.fault(where, "exactly one of symbol, text, checkbox", describe(c));
    return false;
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
  // The common scale is the fallback for each axis: "scale": 2 with "scaleY": 1 gives 2 and 1. If
  // it is itself at fault, both axes fall back to 1.
  double scale = r.number(c, "scale", where, 1, -kMostScale, kMostScale);
  def.scaleX = r.number(c, "scaleX", where, scale, -kMostScale, kMostScale);
  def.scaleY = r.number(c, "scaleY", where, scale, -kMostScale, kMostScale);
  def.rotation = r.number(c, "rotation", where, 0);
  def.alpha = r.number(c, "alpha", where, 1, 0, 1);
  def.visible = r.flag(c, "visible", where, true);
  // Assigned only when the file writes it; otherwise the default of ChildDef stands.
  if (c.contains("mouseEnabled")) def.mouseEnabled = r.flag(c, "mouseEnabled", where, true);
  if (c.contains("keys")) readKeys(r, c["keys"], sym, def, where);
  return true;
}

void readChildren(Reader& r, const json& doc, Symbol& sym) {
  const json* found = section(r, doc, "children", Shape::List, "a list");
  if (!found) return;
  const json& children = *found;
  // Frames each instance name already lives on, so that a name is used once a frame.
  std::map<std::string, std::vector<FrameSpan>> taken;
  for (std::size_t i = 0; i < children.size(); ++i) {
    std::string where = "children[" + std::to_string(i) + "]";
    ChildDef def;
    if (!readChild(r, children[i], sym, where, def)) continue;
    if (!def.name.empty()) {
      auto& spans = taken[def.name];
      for (const FrameSpan& s : spans) {
        // Two spans that include their ends overlap when each starts no later than the other ends.
        // [1, 5] and [5, 8] clash, and the larger start, 5, is the first frame they share; [1, 4]
        // and [5, 8] may use one name. Children without a name are not compared.
        if (s.from <= def.span.to && def.span.from <= s.to) {
          r.fault(where + " (" + def.name + ").name", "an instance name used once on each frame",
                  "\"" + def.name + "\" twice on frame " + std::to_string(std::max(s.from, def.span.from)));
          break;
        }
      }
      // Added even after a clash, so later children are compared with this one too.
      spans.push_back(def.span);
    }
    sym.children.push_back(std::move(def));
  }
}

}  // namespace

bool Library::load(const std::filesystem::path& dir) {
  // Set before any file is parsed: readArt takes it as the folder that pictures must not leave.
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
  // Directory order differs between systems. Sorting fixes the order of the faults, and which of
  // two files with the same symbol name is kept: the first by path.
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
  // Waits for the last file, since a child may name a symbol from a file that sorts after its own.
  resolveChildren();
  // Looks at the whole list, so faults gathered before this call make it false as well.
  return errors_.empty();
}

// Adds one symbol without a folder scan. The result covers only this text's own faults; child
// symbols are not looked up until check, so texts may be added in any order.
bool Library::addFromText(const std::string& text, const std::string& path, const std::filesystem::path& baseDir) {
  std::size_t before = errors_.size();
  parse(text, path, baseDir);
  return errors_.size() == before;
}

bool Library::parse(const std::string& text, const std::string& path, const std::filesystem::path& baseDir) {
  Reader r(path, errors_);
  std::optional<json> doc = readJson(r, text);
  if (!doc) return false;
  // The number must match exactly. Nothing else is read from a file of another format, as its keys
  // could mean something else and would only add misleading faults.
  if (!doc->contains("format") || !(*doc)["format"].is_number_integer() || (*doc)["format"].get<std::int64_t>() != kFormat) {
    r.fault("format", "format " + std::to_string(kFormat), describe(doc->value("format", json())));
    return false;
  }
  Symbol sym;
  sym.file = path;
  readTop(r, *doc, sym);
  readLabels(r, *doc, sym);
  // Without a loaded folder, the folder above baseDir stands in as the asset folder: for
  // "room/layout" that is "room", so "../art/door.svg" still counts as inside.
  readArt(r, *doc, sym, baseDir, artFiles_, root_.empty() ? baseDir.parent_path() : root_);
  readHitArea(r, *doc, sym);
  readChildren(r, *doc, sym);
  // All or nothing: a symbol with any fault stays out, and children elsewhere that name it are
  // then reported too.
  if (!r.ok()) return false;
  if (symbols_.count(sym.name)) {
    errors_.push_back(path + ": symbol: expected a symbol name used once in the library, found \"" + sym.name + "\" also in " +
                      symbols_[sym.name].file);
    return false;
  }
  // std::move only casts; the contents move in the assignment, after the name has served as the
  // key.
  symbols_[sym.name] = std::move(sym);
  return true;
}

// Checks that each child symbol exists, then that the nesting ends. Runs in load and again in
// check, which picks up symbols added by text in between.
bool Library::resolveChildren() {
  bool ok = true;
  auto report = [&](const std::string& msg) {
    // The second run meets the same faults again, so a message already in the list is not added
    // twice. It still sets ok to false.
    if (std::find(errors_.begin(), errors_.end(), msg) == errors_.end()) errors_.push_back(msg);
    ok = false;
  };
  for (const auto& [name, sym] : symbols_) {
    for (std::size_t i = 0; i < sym.children.size(); ++i) {
      const ChildDef& c = sym.children[i];
      if (c.kind == ChildKind::Symbol && !symbols_.count(c.symbol))
        report(sym.file + ": children[" + std::to_string(i) + "]" + (c.name.empty() ? "" : " (" + c.name + ")") +
               ".symbol: expected a symbol of the library, found \"" + c.symbol + "\"");
    }
  }
  // Nesting is looked at only when each child symbol was found.
  if (ok) ok = checkNesting(report);
  return ok;
}

// A symbol inside itself, directly or through others, would be made without end when its frame
// is shown; a chain of symbols deeper than any picture needs would run out of stack the same way.
// Both are found here, walking the symbols without recursion.
bool Library::checkNesting(const std::function<void(const std::string&)>& report) const {
  // New must stay the first value: mark[name] creates a missing entry as zero, which has to mean
  // not yet visited. Open means on the current path, so meeting an Open symbol again closes a
  // loop; Done means its depth is final and it need not be walked again.
  enum class Mark { New, Open, Done };
  std::map<std::string, Mark> mark;
  std::map<std::string, int> depth;  // the longest chain of symbols below and including each
  bool ok = true;
  for (const auto& [start, unused] : symbols_) {
    if (mark[start] != Mark::New) continue;
    struct Step {
      const Symbol* sym;
      std::size_t next;
    };
    std::vector<Step> path{{&symbols_.at(start), 0}};
    mark[start] = Mark::Open;
    while (!path.empty()) {
      Step& top = path.back();
      // The children are finished, so their depths are known: one more than the deepest child. If
      // Main holds Room and Room holds Box, Box gets 1, Room 2 and Main 3. A child that closes a
      // loop is still Open here and counts as 0.
      if (top.next == top.sym->children.size()) {
        int deepest = 0;
        for (const auto& c : top.sym->children)
          if (c.kind == ChildKind::Symbol && symbols_.count(c.symbol)) deepest = std::max(deepest, depth[c.symbol]);
        depth[top.sym->name] = deepest + 1;
        mark[top.sym->name] = Mark::Done;
        // Once a chain is too deep, each symbol around it is too deep as well; testing ok reports
        // only the first, and none after a loop was found.
        if (deepest + 1 > kDeepestSymbols && ok) {
          report(top.sym->file + ": children: expected symbols nested at most " + std::to_string(kDeepestSymbols) +
                 " deep, found a chain of " + std::to_string(deepest + 1));
          ok = false;
        }
        path.pop_back();
        continue;
      }
      // The index moves on before the child is entered, so the walk resumes at the next child when
      // it comes back to this step.
      const std::size_t i = top.next++;
      const ChildDef& c = top.sym->children[i];
      if (c.kind != ChildKind::Symbol || !symbols_.count(c.symbol)) continue;
      Mark& m = mark[c.symbol];
      if (m == Mark::Open) {
        // If A holds B and B holds A, a walk from A meets A again in B's list, and the message for
        // B's file reads: found "A" inside "B", which it contains.
        const std::string inside = c.symbol == top.sym->name ? "itself" : "\"" + top.sym->name + "\", which it contains";
        report(top.sym->file + ": children[" + std::to_string(i) + "]" + (c.name.empty() ? "" : " (" + c.name + ")") +
               ".symbol: expected a symbol that does not contain itself, found \"" + c.symbol + "\" inside " + inside);
        ok = false;
        continue;
      }
      if (m == Mark::Done) continue;
      m = Mark::Open;
      // Must be the last use of top in this round: growing the vector may move its steps and leave
      // the reference dangling.
      path.push_back({&symbols_.at(c.symbol), 0});
    }
  }
  return ok;
}

// Tells only whether this call added faults. One that load already listed is not added again and
// does not make it false, so a caller needs both results, as Host::load combines them.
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
    // A class may bring a check of its own; its messages lack the file name, which is put in front
    // here.
    if (entry->deepCheck)
      for (const auto& problem : entry->deepCheck(*this, sym)) errors_.push_back(sym.file + ": " + problem);
    for (const auto& label : decl.labels)
      if (!sym.frameOf(label))
        errors_.push_back(sym.file + ": labels: expected the label \"" + label + "\" that class " + sym.className + " shows, found none");
    for (const auto& [where, names] : decl.children) {
      // Frame 0 means any frame, for children listed without a place. Otherwise the place is first
      // tried as a label and only then, if it is all digits, as a number: a label "12" set on
      // frame 3 means frame 3.
      int frame = 0;
      if (!where.empty()) {
        frame = sym.frameOf(where);
        if (!frame && where.find_first_not_of("0123456789") == std::string::npos) frame = std::stoi(where);
        if (frame < 1 || frame > sym.frames) {
          errors_.push_back(sym.file + ": labels: expected the frame \"" + where + "\" where class " + sym.className +
                            " reaches its children, found none");
          // Without a valid frame, each child listed for it would seem missing too, so they are
          // passed over.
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

// Walks the path through the symbol definitions, with no clip made. Null when a segment is
// missing, and missing, if given, then says which one and where. An empty path also gives null but
// leaves missing untouched.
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
    // The frame belongs to the outer symbol's timeline. A nested symbol has its own, so from the
    // second segment on a child on any frame will do: "a1.t" at frame 7 asks only a1 to be there
    // on 7.
    frame = 0;
  }
  return found;
}

// Several symbols may share a class; the first in the table's order is returned, and null when
// there is none.
const Symbol* Library::findByClass(const std::string& className) const {
  for (const auto& [n, s] : symbols_)
    if (s.className == className) return &s;
  return nullptr;
}

}  // namespace tw
