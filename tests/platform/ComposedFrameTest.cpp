// The kept frame, painted again only where the stage changed, is the frame painted whole, pixel for
// pixel, after any sequence of changes: a change the damage misses leaves old pixels on screen,
// and a picture cut wrongly by a clip rectangle leaves a seam. And a steady frame with one thing
// moving paints again only around it, or keeping the frame is for nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "platform/Tweens.h"
#include "platform/Widgets.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Shot.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

std::filesystem::path fonts() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts"; }

std::string svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + body + "</svg>";
}

std::string gradient(const std::string& from, const std::string& to) {
  return svg("<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='" + from +
             "'/><stop offset='1' stop-color='" + to + "'/></linearGradient></defs><rect width='100' height='100' fill='url(#g)'/>");
}

// Two scenes on full-screen backdrops, props that play through four faces (one turned, one
// stretched, one flipped, one half transparent), a bar stretched from one picture, texts, and a
// panel that slides in from off the stage over everything.
struct Stage {
  Stage() : s("composed") {
    s.art("back1.svg", gradient("#203050", "#c0a070"));
    s.art("back2.svg", gradient("#503020", "#70c0a0"));
    s.art("f1.svg", svg("<circle cx='50' cy='50' r='45' fill='#e04040'/>"));
    s.art("f2.svg", svg("<rect x='10' y='20' width='80' height='60' rx='12' fill='#40e040' fill-opacity='0.7'/>"));
    s.art("f3.svg", svg("<path d='M50 5 L95 95 L5 95 Z' fill='#4040e0'/>"));
    s.art("f4.svg", svg("<rect width='100' height='100' fill='#f0f020'/>"));
    s.art("bar.svg", svg("<rect width='100' height='100' rx='30' fill='#ffffff' fill-opacity='0.8'/>"));
    s.art("panel.svg", svg("<rect x='2' y='2' width='96' height='96' rx='8' fill='#303030' stroke='#f0f0f0' stroke-width='3'/>"));
    s.symbol(R"({"format":1,"symbol":"Prop","frames":4,"art":[
      {"file":"f1.svg","frames":1,"x":-40,"y":-40,"w":80,"h":80},{"file":"f2.svg","frames":2,"x":-40,"y":-40,"w":80,"h":80},
      {"file":"f3.svg","frames":3,"x":-40,"y":-40,"w":80,"h":80},{"file":"f4.svg","frames":4,"x":-40,"y":-40,"w":80,"h":80}]})");
    s.symbol(R"({"format":1,"symbol":"Bar","art":[{"file":"bar.svg","stretch":true,"x":0,"y":0,"w":200,"h":30}]})");
    s.symbol(R"({"format":1,"symbol":"Panel","art":[{"file":"panel.svg","x":-200,"y":-150,"w":400,"h":300}],
      "children":[{"name":"caption","text":{"x":-180,"y":-130,"w":360,"h":60,"size":32,"color":"#ffe080","align":"center","value":"Panel"}}]})");
    s.symbol(R"({"format":1,"symbol":"Scene","frames":2,"labels":{"a":1,"b":2},
      "art":[{"file":"back1.svg","frames":1,"x":0,"y":0,"w":1056,"h":620},{"file":"back2.svg","frames":2,"x":0,"y":0,"w":1056,"h":620}],
      "children":[
        {"name":"p1","symbol":"Prop","frames":[1,2],"x":200,"y":200},
        {"name":"p2","symbol":"Prop","frames":1,"x":600,"y":300,"scale":1.5},
        {"name":"spin","symbol":"Prop","frames":[1,2],"x":820,"y":160,"rotation":30},
        {"name":"flip","symbol":"Prop","frames":2,"x":300,"y":420,"scaleX":-1.25,"scaleY":0.75},
        {"name":"ghost","symbol":"Prop","frames":2,"x":700,"y":450,"alpha":0.5},
        {"name":"bar","symbol":"Bar","frames":[1,2],"x":40,"y":560,"scaleX":2.3},
        {"name":"label","frames":[1,2],"text":{"x":20,"y":20,"w":500,"h":50,"size":30,"color":"#ffffff","value":"Scene"}}]})");
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"scene","symbol":"Scene"},
      {"name":"edge","symbol":"Prop","x":1040,"y":-10},
      {"name":"panel","symbol":"Panel","x":-300,"y":310},
      {"name":"score","text":{"x":860,"y":570,"w":180,"h":40,"size":28,"color":"#80ffff","align":"right","value":"0"}}]})");
    root = &s.start("Main");
  }
  Clip& scene() { return root->child("scene"); }
  // The clips of the scene on show, and the root's own.
  std::vector<Clip*> clips() {
    std::vector<Clip*> out{&root->child("edge"), &root->child("panel")};
    for (const char* name : {"p1", "p2", "spin", "flip", "ghost", "bar"})
      if (Clip* c = scene().findChild(name)) out.push_back(c);
    return out;
  }
  test::TestStage s;
  Clip* root = nullptr;
};

// A step of the sequence: what it does, said in the failure message.
struct Step {
  const char* what;
  std::function<void(Stage&, Clip&, std::mt19937&)> apply;
};

const std::vector<Step>& steps() {
  static const std::vector<Step> all = {
      {"time passes (props play, tweens move)", [](Stage& st, Clip&, std::mt19937& r) { st.s.rt().advance(20 + static_cast<int>(r() % 60)); }},
      {"a clip plays", [](Stage&, Clip& c, std::mt19937&) { c.play(); }},
      {"a clip stops on a face", [](Stage&, Clip& c, std::mt19937& r) { c.gotoAndStop(1 + static_cast<int>(r() % 4)); }},
      {"the panel slides", [](Stage& st, Clip&, std::mt19937& r) {
         st.s.rt().tweens().to(st.root->child("panel"), Prop::X, -350.0 + static_cast<double>(r() % 1500), 0.3);
       }},
      {"a clip glides", [](Stage& st, Clip& c, std::mt19937& r) { st.s.rt().tweens().to(c, Prop::Y, static_cast<double>(r() % 700) - 40, 0.2); }},
      {"a clip fades", [](Stage& st, Clip& c, std::mt19937& r) { st.s.rt().tweens().to(c, Prop::Alpha, static_cast<double>(r() % 5) / 4, 0.15); }},
      {"a clip turns", [](Stage&, Clip& c, std::mt19937& r) { c.rotation = static_cast<double>(r() % 360); }},
      {"a clip grows", [](Stage&, Clip& c, std::mt19937& r) { c.scaleX = 0.5 + static_cast<double>(r() % 20) / 10; }},
      {"a clip moves by a fraction of a pixel", [](Stage&, Clip& c, std::mt19937& r) { c.x = c.x + static_cast<double>(r() % 7) / 3 - 1; }},
      {"a glow comes on", [](Stage&, Clip& c, std::mt19937& r) { c.setGlow(Glow{r() % 2 ? 0xFFFF00u : 0x00FFFFu, 8, 2, 1}); }},
      {"a glow goes off", [](Stage&, Clip& c, std::mt19937&) { c.clearGlow(); }},
      {"a clip hides", [](Stage&, Clip& c, std::mt19937&) { c.visible = false; }},
      {"a clip shows", [](Stage&, Clip& c, std::mt19937&) { c.visible = true; }},
      {"a clip comes to the top", [](Stage&, Clip& c, std::mt19937&) { c.parent()->addChild(c.shared_from_this()); }},
      {"a cue nudges a clip", [](Stage&, Clip& c, std::mt19937& r) { c.drawOffset = Point{static_cast<double>(r() % 3), 0}; }},
      {"a clip is dimmed", [](Stage& st, Clip& c, std::mt19937& r) { st.s.rt().cues().dim(c, r() % 2 == 0); }},
      {"a text changes", [](Stage& st, Clip&, std::mt19937& r) {
         const char* texts[] = {"0", "17", "250", "Score 9", ""};
         st.root->child<TextField>("score").setText(texts[r() % 5]);
         if (auto* t = dynamic_cast<TextField*>(st.scene().findChild("label"))) t->setText(r() % 2 ? "Scene" : "Another scene");
       }},
      {"a text changes in the very same box", [](Stage& st, Clip&, std::mt19937&) {
         // Digits are all one width: the digits turned round take the same pixels.
         auto& score = st.root->child<TextField>("score");
         const std::string now = score.text;
         score.setText(now == "17" ? "71" : "17");
       }},
      {"the scene changes", [](Stage& st, Clip&, std::mt19937&) { st.scene().gotoAndStop(st.scene().currentFrame() == 1 ? "b" : "a"); }},
  };
  return all;
}

struct Difference {
  int x = -1, y = -1;
  Uint32 kept = 0, whole = 0;
  long count = 0;
};

Difference compare(const std::vector<Uint32>& kept, const std::vector<Uint32>& whole, int w) {
  Difference d;
  for (std::size_t i = 0; i < kept.size() && i < whole.size(); ++i)
    if (kept[i] != whole[i] && d.count++ == 0) d = Difference{static_cast<int>(i) % w, static_cast<int>(i) / w, kept[i], whole[i], 1};
  return d;
}

// Two renderers on one kind of SDL renderer drawing the same stage: one keeps its frame, the
// other paints it whole.
class Outputs {
 public:
  virtual ~Outputs() = default;
  // The output's pixels (ARGB) after each has drawn the stage.
  virtual void draw(const Clip& stage, std::vector<Uint32>& kept, std::vector<Uint32>& whole) = 0;
  virtual Renderer& keeper() = 0;
};

std::vector<Uint32> pixelsOf(SDL_Surface* s) {
  std::vector<Uint32> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, out.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
  return out;
}

// The headless one: the software renderer on a surface, as shots and the bench draw.
class SoftwareOutputs : public Outputs {
 public:
  SoftwareOutputs(int w, int h) : kept_(fonts(), w, h), whole_(fonts(), w, h) {
    EXPECT_NE(kept_.renderer(), nullptr) << kept_.error();
    if (whole_.renderer()) whole_.renderer()->setComposed(false);
  }
  void draw(const Clip& stage, std::vector<Uint32>& kept, std::vector<Uint32>& whole) override {
    kept = pixelsOf(kept_.render(stage));
    whole = pixelsOf(whole_.render(stage));
  }
  Renderer& keeper() override { return *kept_.renderer(); }

 private:
  ShotRenderer kept_, whole_;
};

// The desktop's: a window's accelerated renderer, read back before it presents.
class WindowOutputs : public Outputs {
 public:
  WindowOutputs(int w, int h) : w_(w), h_(h) {
    for (int i = 0; i < 2; ++i) {
      windows_[i] = SDL_CreateWindow("composed", 0, 0, w, h, SDL_WINDOW_HIDDEN);
      sdl_[i] = windows_[i] ? SDL_CreateRenderer(windows_[i], -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
      if (sdl_[i]) draw_[i] = std::make_unique<Renderer>(sdl_[i], fonts());
    }
    if (draw_[1]) draw_[1]->setComposed(false);
  }
  ~WindowOutputs() override {
    for (int i = 0; i < 2; ++i) {
      draw_[i].reset();
      if (sdl_[i]) SDL_DestroyRenderer(sdl_[i]);
      if (windows_[i]) SDL_DestroyWindow(windows_[i]);
    }
  }
  bool ready() const { return draw_[0] && draw_[1]; }
  void draw(const Clip& stage, std::vector<Uint32>& kept, std::vector<Uint32>& whole) override {
    std::vector<Uint32>* out[2] = {&kept, &whole};
    for (int i = 0; i < 2; ++i) {
      draw_[i]->draw(stage, w_ / Runtime::kStageWidth, h_ / Runtime::kStageHeight);
      out[i]->assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0);
      SDL_RenderReadPixels(sdl_[i], nullptr, SDL_PIXELFORMAT_ARGB8888, out[i]->data(), w_ * 4);
      SDL_RenderPresent(sdl_[i]);
      // The window's alpha is not the game's to keep.
      for (auto& p : *out[i]) p |= 0xFF000000u;
    }
  }
  Renderer& keeper() override { return *draw_[0]; }

 private:
  int w_, h_;
  SDL_Window* windows_[2] = {nullptr, nullptr};
  SDL_Renderer* sdl_[2] = {nullptr, nullptr};
  std::unique_ptr<Renderer> draw_[2];
};

// Plays the seeded sequence, comparing the two after every step.
void playSequence(Outputs& out, int w, int h, const std::string& where) {
  Stage st;
  std::mt19937 random(20241224u + static_cast<unsigned>(w));
  long long repainted = 0, painted = 0;
  std::vector<Uint32> kept, whole;
  for (int i = 0; i < 160; ++i) {
    const Step& step = steps()[random() % steps().size()];
    std::vector<Clip*> clips = st.clips();
    Clip& clip = *clips[random() % clips.size()];
    step.apply(st, clip, random);
    st.s.rt().afterEvent();
    out.draw(st.s.rt().stage(), kept, whole);
    const Difference d = compare(kept, whole, w);
    ASSERT_EQ(d.count, 0) << where << " " << w << "x" << h << ", step " << i << " (" << step.what << ", on " << clip.name << "): " << d.count
                          << " pixels differ, the first at " << d.x << "," << d.y << ": kept 0x" << std::hex << d.kept << ", whole 0x"
                          << d.whole;
    repainted += out.keeper().repaintedLastFrame();
    painted += static_cast<long long>(w) * h;
  }
  // Not all of it whole: the damage is doing its work.
  EXPECT_LT(repainted, painted * 3 / 4) << where << " " << w << "x" << h;
}

// The stage's own size, and one that scales every picture by an uneven factor.
constexpr int kSizes[][2] = {{1056, 620}, {797, 471}};

TEST(ComposedFrame, AfterEveryStepOfARandomSequenceTheKeptFrameIsTheWholeFramePixelForPixel) {
  for (const auto& size : kSizes) {
    SoftwareOutputs out(size[0], size[1]);
    playSequence(out, size[0], size[1], "software");
  }
}

// Only where there is a display (xvfb-run ctest -R ComposedFrame; in the sanitizer build with
// ASAN_OPTIONS=detect_leaks=0, as the GL driver keeps a few allocations to the end).
TEST(ComposedFrame, OnTheDesktopsAcceleratedRendererTooWhereThereIsADisplay) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  for (const auto& size : kSizes) {
    WindowOutputs out(size[0], size[1]);
    if (!out.ready()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
    }
    playSequence(out, size[0], size[1], "accelerated");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(ComposedFrame, ASteadyFrameWithOnePropPlayingPaintsAgainOnlyAroundIt) {
  Stage st;
  st.scene().stop();
  for (Clip* c : st.clips()) c->stop();
  ShotRenderer kept(fonts(), 1056, 620);
  ASSERT_NE(kept.renderer(), nullptr) << kept.error();
  kept.render(st.s.rt().stage());
  EXPECT_EQ(kept.renderer()->repaintedLastFrame(), 1056LL * 620) << "the first frame is painted whole";
  kept.render(st.s.rt().stage());
  EXPECT_EQ(kept.renderer()->repaintedLastFrame(), 0) << "nothing changed";
  Clip& prop = st.scene().child("p1");
  prop.play();
  st.s.rt().advance(34);
  st.s.rt().afterEvent();
  kept.render(st.s.rt().stage());
  // The prop's 80 x 80 box, and no more.
  EXPECT_GT(kept.renderer()->repaintedLastFrame(), 0);
  EXPECT_LE(kept.renderer()->repaintedLastFrame(), 82LL * 82);
}

}  // namespace
}  // namespace tw
