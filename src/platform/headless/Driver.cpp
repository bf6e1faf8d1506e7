/*
 * Turns script lines into pointer, key and clock events on the host's runtime, and reads the
 * resulting state back as JSON. run() feeds lines to command(), which splits off the verb and
 * hands the rest to a helper; each helper returns its answer as text, and the prefix "error: " is
 * what run() recognises as failure. Paths go through resolve() for presses, prints and expects
 * alike. Input commands end with settle(), so that the next command sees what the event's 0 ms
 * delays did.
 */
#include "platform/headless/Driver.h"

#include <cmath>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Clip.h"

namespace tw {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// A coordinate: a finite number. "nan" and "inf" parse as numbers but no finger is there.
bool number(const std::string& s, double* v) {
  try {
    std::size_t used = 0;
    *v = std::stod(s, &used);
    // stod stops at the first character it can't use: "12px" uses 2 of 4 and is refused.
    return used == s.size() && std::isfinite(*v);
  } catch (...) {
    // stod throws when there is no number at all or it is out of range.
    return false;
  }
}

// A wait: whole milliseconds, at most a day. Longer or fractional waits are a script's mistake,
// and one that would wrap the clock must never reach it.
constexpr std::int64_t kLongestWait = 24LL * 60 * 60 * 1000;

bool wholeMilliseconds(const std::string& s, std::int64_t* ms) {
  // Digits only, so "-1" and "1.5" fail; nine at most, so stoll can't overflow before the limit is
  // checked.
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  *ms = std::stoll(s);
  return *ms <= kLongestWait;
}

// Values compare as JSON where the text is JSON (2, true, "text"), else as plain text.
bool matches(const nlohmann::json& actual, const std::string& expected) {
  // With false as the third argument a parse failure gives a discarded value instead of an
  // exception.
  nlohmann::json want = nlohmann::json::parse(expected, nullptr, false);
  if (!want.is_discarded()) {
    if (actual.is_number() && want.is_number()) return actual.get<double>() == want.get<double>();
    if (actual == want) return true;
  }
  // Also reached when the text is JSON of another type: a string field holding 2 matches the bare
  // word 2 here.
  if (actual.is_string()) return actual.get<std::string>() == expected;
  return actual.dump() == expected;
}

}  // namespace

Driver::Driver(Host& host, std::ostream& out, ShotFn shot) : host_(host), out_(out), shot_(std::move(shot)) {}

// Names are gathered from the clip upwards and joined in reverse. The topmost clip adds no name,
// so by itself it gives "stage".
std::string Driver::pathOf(const Clip& c) {
  std::vector<std::string> names;
  for (const Clip* p = &c; p && p->parent(); p = p->parent()) names.push_back(p->name.empty() ? "@" + p->className() : p->name);
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
  return path.empty() ? "stage" : path;
}

Clip* Driver::resolve(const std::string& path, std::string* error) const {
  Runtime& rt = host_.runtime();
  // The first name may be one of the driver's own starting points; the rest is a dot path.
  const std::size_t dot = path.find('.');
  // Without a dot, substr takes the whole path as the first name.
  const std::string first = path.substr(0, dot);
  const Clip* from = nullptr;
  if (first == "root") from = rt.root();
  else if (first == "stage") from = &rt.stage();
  else from = rt.pathRoot(first);
  std::string rest = path;
  // A known starting point is cut off the path. Otherwise the whole path is searched from the root
  // clip, or from the stage while there is no root.
  if (from) rest = dot == std::string::npos ? "" : path.substr(dot + 1);
  else from = rt.root() ? rt.root() : &rt.stage();
  std::string gone;
  Clip* found = from ? from->findAt(rest, &gone) : nullptr;
  // An empty path is refused whatever the search returned.
  if (!found || path.empty()) {
    if (error) *error = "no clip \"" + (from ? gone : first) + "\" in " + path;
    return nullptr;
  }
  return found;
}

void Driver::settle() {
  // What a 0 ms delay waits for: the end of the event, never another finger.
  host_.runtime().advance(0);
}

std::optional<Point> Driver::target(const std::vector<std::string>& args, std::string* error) {
  double x = 0, y = 0;
  // The verb counts as a word: three words mean X Y, two mean PATH.
  if (args.size() == 3) {
    if (number(args[1], &x) && number(args[2], &y)) return Point{x, y};
    *error = "expected " + args[0] + " X Y with finite numbers, found " + args[1] + " " + args[2];
    return std::nullopt;
  }
  if (args.size() != 2) {
    *error = "expected " + args[0] + " PATH or " + args[0] + " X Y";
    return std::nullopt;
  }
  Clip* c = resolve(args[1], error);
  if (!c) return std::nullopt;
  if (!c->onStage()) {
    *error = args[1] + " is not on the stage";
    return std::nullopt;
  }
  if (!c->visibleOnStage()) {
    *error = args[1] + " is not visible";
    return std::nullopt;
  }
  Rect b = c->stageBounds();
  if (b.empty()) {
    *error = args[1] + " has nothing drawn to press";
    return std::nullopt;
  }
  // The middle of the bounds: a box at 10, 20 of size 40 x 30 is pressed at 30, 35.
  return Point{b.x + b.w / 2, b.y + b.h / 2};
}

std::string Driver::tap(const std::vector<std::string>& args) {
  std::string error;
  auto p = target(args, &error);
  if (!p) return "error: " + error;
  Runtime& rt = host_.runtime();
  // Looked up before the press, whose handlers may move or remove clips. The answer names the clip
  // under the point, which can differ from the one asked for when another covers it.
  Clip* reached = rt.hitTest(p->x, p->y);
  std::string reachedPath = pathOf(*reached);
  rt.pointerMove(p->x, p->y);
  rt.pointerDown(p->x, p->y);
  rt.pointerUp(p->x, p->y);
  settle();
  return "ok " + reachedPath;
}

std::string Driver::pointer(const std::string& verb, const std::vector<std::string>& args) {
  Runtime& rt = host_.runtime();
  std::string error;
  if (verb == "up") {
    // The release takes no target: it happens where the last down or move left the finger.
    rt.pointerUp(last_.x, last_.y);
    settle();
    return "ok";
  }
  auto p = target(args, &error);
  if (!p) return "error: " + error;
  last_ = *p;
  rt.pointerMove(p->x, p->y);
  if (verb == "down") rt.pointerDown(p->x, p->y);
  settle();
  return "ok";
}

nlohmann::json Driver::rootJson() const {
  Clip* root = host_.runtime().root();
  if (!root) return nlohmann::json::object();
  nlohmann::json fields = nlohmann::json::object();
  root->describeFields(fields);
  nlohmann::json j;
  j["label"] = root->currentLabel();
  j["frame"] = root->currentFrame();
  // Copied last, so a field called label or frame replaces the value set above.
  for (auto it = fields.begin(); it != fields.end(); ++it) j[it.key()] = it.value();
  return j;
}

std::string Driver::print(const std::string& what) {
  Runtime& rt = host_.runtime();
  if (what == "root") return rootJson().dump();
  if (what == "save") return host_.save().toJson().dump();
  if (what == "calls") return host_.services().log().toJson().dump();
  if (auto* inspect = rt.inspector(what)) return (*inspect)().dump();
  // Reached only when no inspector answers to these names; they are not looked up as clips.
  if (what == "flags" || what == "strip") return "error: no room is running";
  std::string error;
  Clip* c = resolve(what, &error);
  if (!c) return "error: " + error;
  return c->describe(what).dump();
}

std::optional<nlohmann::json> Driver::value(const std::string& dotted, std::string* error) {
  // The last dot splits field from path: "room.door.alpha" reads alpha of "room.door".
  auto dot = dotted.rfind('.');
  if (dot == std::string::npos) {
    *error = "expected PATH.FIELD, found " + dotted;
    return std::nullopt;
  }
  std::string path = dotted.substr(0, dot), field = dotted.substr(dot + 1);
  nlohmann::json j;
  if (path == "root") {
    j = rootJson();
    if (Clip* r = host_.runtime().root()) {
      // The general description only fills gaps; keys from rootJson() keep their values.
      nlohmann::json d = r->describe("root");
      for (auto it = d.begin(); it != d.end(); ++it)
        if (!j.contains(it.key())) j[it.key()] = it.value();
    }
  } else if (path == "flags" || path == "strip" || path == "save") {
    std::string p = print(path);
    j = nlohmann::json::parse(p, nullptr, false);
    // An error answer from print() isn't JSON, so it ends here and loses its prefix, as expect()
    // adds its own.
    if (j.is_discarded()) {
      *error = p.substr(0, 7) == "error: " ? p.substr(7) : p;
      return std::nullopt;
    }
  } else {
    Clip* c = resolve(path, error);
    if (!c) return std::nullopt;
    j = c->describe(path);
  }
  if (j.contains(field)) return j[field];
  // Top-level keys win over those nested under "fields".
  if (j.contains("fields") && j["fields"].contains(field)) return j["fields"][field];
  *error = path + " has no field " + field;
  return std::nullopt;
}

std::string Driver::expect(const std::vector<std::string>& args) {
  if (args.size() < 3) return "error: expected expect PATH.FIELD VALUE";
  std::string want = args[2];
  // A value of several words is rebuilt with single spaces, whatever spacing the script had.
  for (std::size_t i = 3; i < args.size(); ++i) want += " " + args[i];
  std::string error;
  auto got = value(args[1], &error);
  if (!got) return "error: expect " + args[1] + ": " + error;
  if (!matches(*got, want)) return "error: expect " + args[1] + " " + want + ": found " + got->dump();
  return "ok";
}

std::string Driver::command(const std::string& raw) {
  // A '#' starts a comment anywhere in the line, even inside an expected value.
  std::string line = raw.substr(0, raw.find('#'));
  auto args = words(line);
  // Blank and comment lines give an empty answer, for which run() prints nothing.
  if (args.empty()) return {};
  const std::string& verb = args[0];
  Runtime& rt = host_.runtime();
  try {
    if (verb == "tap") return tap(args);
    if (verb == "down" || verb == "move" || verb == "up") return pointer(verb, args);
    if (verb == "wait") {
      std::int64_t ms = 0;
      if (args.size() != 2 || !wholeMilliseconds(args[1], &ms))
        return "error: expected wait MS, a whole number of milliseconds from 0 to " + std::to_string(kLongestWait);
      rt.advance(ms);
      return "ok";
    }
    if (verb == "key") {
      if (args.size() != 2) return "error: expected key back | deactivate | activate";
      if (args[1] == "back") rt.keyDown(KeyEvent{Key::Back, 27, false});
      else if (args[1] == "deactivate") rt.deactivate();
      else if (args[1] == "activate") rt.activate();
      else return "error: expected key back | deactivate | activate";
      settle();
      return "ok";
    }
    if (verb == "print") {
      if (args.size() != 2) return "error: expected print PATH";
      return print(args[1]);
    }
    if (verb == "expect") return expect(args);
    if (verb == "shot") {
      if (args.size() != 2) return "error: expected shot FILE.png";
      if (!shot_) return "error: this driver cannot render shots";
      std::string error;
      if (!shot_(rt.stage(), args[1], &error)) return "error: shot " + args[1] + ": " + error;
      return "ok";
    }
    return "error: unknown command " + verb;
  } catch (const LayoutFault& f) {
    // A layout fault becomes an answer like other errors, so a live session can go on.
    return std::string("error: layout fault: ") + f.what();
  }
}

int Driver::run(std::istream& in, bool stopOnError) {
  std::string line;
  int lineNo = 0;
  int status = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string answer = command(line);
    if (answer.empty()) continue;
    // endl flushes, so whoever is at the other end of a pipe gets each answer before sending the
    // next command.
    out_ << answer << std::endl;
    if (answer.rfind("error: ", 0) == 0) {
      status = 1;
      // A live session goes on after a mistyped command, but a failed expect is a failed test
      // in either form: the contract is to stop with status 1.
      if (stopOnError || answer.rfind("error: expect ", 0) == 0) {
        std::cerr << "script line " << lineNo << ": " << line << "\n  " << answer << '\n';
        return 1;
      }
    }
    // Checked after the answer is written, so the command that asked for the exit still gets its
    // line.
    if (host_.runtime().exitRequested()) break;
  }
  // A live session that gets this far returns 0, even if it answered errors on the way.
  return stopOnError ? status : 0;
}

}  // namespace tw
