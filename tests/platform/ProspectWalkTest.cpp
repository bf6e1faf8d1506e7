// The walk of what may show next lists, at the sizes they will be drawn, every picture the frame
// that shows it draws: a scene on another frame (its own art there, a kept child as it stands, a
// new child and its children on their frame 1) and a hidden panel at the place it slides to.
// A backend that makes the listed pictures ahead (the web page) then makes nothing when the tap comes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "platform/ProspectWalk.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

using Picture = std::tuple<std::string, long, long>;  // file, pixels wide, pixels high

long pixels(double x, double y) { return std::lround(std::sqrt(x * x + y * y)); }

void place(const Symbol& sym, int frame, const Affine& m, std::set<Picture>& out) {
  for (const auto& piece : sym.art) {
    if (!piece.span.covers(frame)) continue;
    const Rect& r = piece.rect;
    out.insert({std::filesystem::path(piece.file).filename().string(), pixels(m.a * r.w, m.b * r.w), pixels(m.c * r.h, m.d * r.h)});
  }
}

// What a frame draws: the visible tree, each clip's art on its frame.
void drawn(const Clip& c, const Affine& m, std::set<Picture>& out, bool evenHidden = false) {
  if (!c.visible && !evenHidden) return;
  if (c.symbol()) place(*c.symbol(), c.currentFrame(), m, out);
  for (const auto& k : c.children()) drawn(*k, m * k->localMatrix(), out);
}

struct Listing : ProspectWalk {
  std::set<Picture> pictures_;
  void standing(const Clip& c, const Affine& m, bool evenHidden) override { drawn(c, m, pictures_, evenHidden); }
  void pictures(const Symbol& sym, int frame, const Affine& m, bool) override { place(sym, frame, m, pictures_); }
};

TEST(ProspectWalk, ListsEveryPictureTheFrameThatShowsItDrawsAtItsSize) {
  test::TestStage s("prospect-walk");
  for (const char* f : {"one", "two", "kept", "fresh", "inner", "panel"}) s.art(std::string(f) + ".svg");
  s.symbol(R"({"format":1,"symbol":"Kept","art":[{"file":"kept.svg","x":0,"y":0,"w":120,"h":80}]})");
  s.symbol(R"({"format":1,"symbol":"Inner","art":[{"file":"inner.svg","x":0,"y":0,"w":33,"h":21}]})");
  s.symbol(R"({"format":1,"symbol":"Fresh","art":[{"file":"fresh.svg","x":0,"y":0,"w":90,"h":70}],
               "children":[{"name":"inner","symbol":"Inner","x":12,"y":7,"scaleX":1.5}]})");
  s.symbol(R"({"format":1,"symbol":"Scene","frames":2,
               "art":[{"file":"one.svg","frames":[1,1],"x":0,"y":0,"w":1056,"h":620},
                      {"file":"two.svg","frames":[2,2],"x":0,"y":0,"w":1056,"h":620}],
               "children":[{"name":"kept","symbol":"Kept","frames":[1,2],"x":100,"y":100},
                           {"name":"fresh","symbol":"Fresh","frames":[2,2],"x":300,"y":200,"scaleX":2,"scaleY":1.25,"rotation":15}]})");
  s.symbol(R"({"format":1,"symbol":"Panel","art":[{"file":"panel.svg","x":-150,"y":-100,"w":300,"h":200}]})");
  s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"scene","symbol":"Scene"},
               {"name":"panel","symbol":"Panel","x":-700,"y":310,"scaleX":0.5,"visible":false}]})");
  Clip& root = s.start("Main");
  Clip& scene = root.child("scene");
  Clip& panel = root.child("panel");
  // The kept child has moved since the layout placed it: it is drawn where it stands.
  scene.child("kept").x = 140;
  scene.child("kept").scaleX = 1.5;

  for (const Affine out : {Affine{1, 0, 0, 1, 0, 0}, Affine{2340 / 1056.0, 0, 0, 1080 / 620.0, 0, 0}}) {
    Listing ahead;
    ahead.walk({{&scene, 2, std::nullopt}, {&panel, 0, Point{528, 310}}}, out);
    scene.gotoAndStop(2);
    panel.x = 528;
    panel.visible = true;
    std::set<Picture> shown;
    drawn(root, out, shown);
    for (const auto& p : shown) EXPECT_TRUE(ahead.pictures_.count(p)) << std::get<0>(p) << " at " << std::get<1>(p) << "x" << std::get<2>(p);
    EXPECT_FALSE(ahead.pictures_.count({"one.svg", std::lround(1056 * out.a), std::lround(620 * out.d)})) << "frame 1's own art";
    scene.gotoAndStop(1);
    panel.x = -700;
    panel.visible = false;
  }
}

}  // namespace
}  // namespace tw
