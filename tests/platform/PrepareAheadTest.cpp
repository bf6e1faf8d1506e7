// Pictures made ahead for what may show next: the frame that shows them makes nothing new and
// draws exactly what a renderer that never prepared draws; the plan stays inside the art budget
// beside what is on show and keeps what it made until the next plan, and what waited packed is
// made a texture ahead once the budget frees; work for a plan the stage has left is dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/sdl/ArtWorker.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Shot.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

std::string rectSvg(const std::string& fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' fill='" + fill + "'/>"
         "<circle cx='5' cy='5' r='3' fill='#ffffff' fill-opacity='0.5'/></svg>";
}

std::filesystem::path fonts() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts"; }

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// A scene clip whose frame 2 keeps one child, makes a new one (with a child of its own) and shows
// other art; a panel parked off the stage, hidden, that may slide in.
void sceneFixture(test::TestStage& s) {
  for (const char* f : {"one", "two", "kept", "fresh", "inner", "panel"}) s.art(std::string(f) + ".svg", rectSvg("#3060a0"));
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
               {"name":"panel","symbol":"Panel","x":-700,"y":310,"visible":false}]})");
}

TEST(PrepareAhead, AShownProspectMakesNothingNewAndDrawsAsIfNeverPrepared) {
  const std::pair<int, int> sizes[] = {{1056, 620}, {517, 311}, {1500, 700}};
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    test::TestStage s("prepare");
    sceneFixture(s);
    Clip& root = s.start("Main");
    Clip& scene = root.child("scene");
    Clip& panel = root.child("panel");
    ShotRenderer shots(fonts(), w, h);
    Renderer& r = *shots.renderer();
    r.setWorker(std::make_unique<ArtWorker>(ArtWorker::Mode::Inline));
    ASSERT_NE(shots.render(s.rt().stage()), nullptr);
    const std::vector<Prospect> next = {{&scene, 2, std::nullopt}, {&panel, 0, Point{528, 310}}};
    r.prepare(s.rt().stage(), next, w / 1056.0, h / 620.0);
    // two, fresh, inner and the panel: the kept child's picture is made already.
    EXPECT_EQ(r.adoptPrepared(), 4u);
    const auto made = r.art().rasterisations();

    scene.gotoAndStop(2);
    panel.x = 528;
    panel.visible = true;
    SDL_Surface* shown = shots.render(s.rt().stage());
    EXPECT_EQ(r.art().rasterisations(), made) << "the frame had to make pictures of its own";
    ShotRenderer fresh(fonts(), w, h);
    EXPECT_TRUE(samePixels(shown, fresh.render(s.rt().stage())));
  }
}

TEST(PrepareAhead, WhatTheBudgetCannotHoldWaitsPackedAndNothingIsMadeTwice) {
  // At 2340 x 1080 the budget holds four screens: one shows, so three of five next scenes are
  // kept as textures and two wait packed.
  test::TestStage s("prepare-budget");
  std::string art;
  for (int f = 1; f <= 7; ++f) {
    s.art("s" + std::to_string(f) + ".svg", rectSvg(f % 2 ? "#204080" : "#802040"));
    art += std::string(f > 1 ? "," : "") + R"({"file":"s)" + std::to_string(f) + R"(.svg","frames":[)" + std::to_string(f) + "," +
           std::to_string(f) + R"(],"x":0,"y":0,"w":1056,"h":620})";
  }
  s.symbol(R"({"format":1,"symbol":"Scene","frames":7,"art":[)" + art + "]}");
  s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"scene","symbol":"Scene"}]})");
  Clip& scene = s.start("Main").child("scene");
  ShotRenderer shots(fonts(), 2340, 1080);
  Renderer& r = *shots.renderer();
  r.setWorker(std::make_unique<ArtWorker>(ArtWorker::Mode::Inline));
  SDL_Surface* shot = shots.render(s.rt().stage());
  std::vector<Prospect> next;
  for (int f = 2; f <= 6; ++f) next.push_back({&scene, f, std::nullopt});
  r.prepare(s.rt().stage(), next, 2340 / 1056.0, 1080 / 620.0);
  EXPECT_EQ(r.adoptPrepared(), 5u);
  const std::size_t screen = 2340u * 1080u * 4u;
  EXPECT_LE(r.art().plannedBytes() + screen, r.art().budget());
  EXPECT_GT(r.art().packedBytes(), 0u);
  EXPECT_LT(r.art().packedBytes(), screen / 20) << "flat art packs small";
  // Frames drawn meanwhile trim the cache, but what the plan made stays until the next plan, and
  // a packed picture unpacks to exactly what rasterising makes.
  const auto made = r.art().rasterisations();
  for (int f : {1, 1, 2, 3, 4, 5, 6}) {
    scene.gotoAndStop(f);
    shot = shots.render(s.rt().stage());
    EXPECT_EQ(r.art().rasterisations(), made) << "frame " << f << " was made ahead";
    ShotRenderer fresh(fonts(), 2340, 1080);
    EXPECT_TRUE(samePixels(shot, fresh.render(s.rt().stage()))) << "frame " << f;
  }
  // Where the plan did not foresee, what it kept goes as the budget needs.
  scene.gotoAndStop(7);
  shots.render(s.rt().stage());
  EXPECT_EQ(r.art().rasterisations(), made + 1);
  EXPECT_LE(r.art().bytes(), r.art().budget());
}

TEST(PrepareAhead, PackedPicturesBecomeTexturesAheadOnceTheBudgetFrees) {
  // Five next scenes from frame 1 at 2340 x 1080: two wait packed. After the tap to frame 2 its
  // own next scenes are those two, and the budget left by frame 1 now holds them as textures.
  test::TestStage s("prepare-unpack");
  std::string art;
  for (int f = 1; f <= 6; ++f) {
    s.art("s" + std::to_string(f) + ".svg", rectSvg(f % 2 ? "#204080" : "#802040"));
    art += std::string(f > 1 ? "," : "") + R"({"file":"s)" + std::to_string(f) + R"(.svg","frames":[)" + std::to_string(f) + "," +
           std::to_string(f) + R"(],"x":0,"y":0,"w":1056,"h":620})";
  }
  s.symbol(R"({"format":1,"symbol":"Scene","frames":6,"art":[)" + art + "]}");
  s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"scene","symbol":"Scene"}]})");
  Clip& scene = s.start("Main").child("scene");
  ShotRenderer shots(fonts(), 2340, 1080);
  Renderer& r = *shots.renderer();
  r.setWorker(std::make_unique<ArtWorker>(ArtWorker::Mode::Inline));
  shots.render(s.rt().stage());
  std::vector<Prospect> next;
  for (int f = 2; f <= 6; ++f) next.push_back({&scene, f, std::nullopt});
  r.prepare(s.rt().stage(), next, 2340 / 1056.0, 1080 / 620.0);
  r.adoptPrepared();
  ASSERT_GT(r.art().packedBytes(), 0u);
  const auto made = r.art().rasterisations();

  scene.gotoAndStop(2);
  shots.render(s.rt().stage());
  r.prepare(s.rt().stage(), {{&scene, 5, std::nullopt}, {&scene, 6, std::nullopt}}, 2340 / 1056.0, 1080 / 620.0);
  EXPECT_EQ(r.adoptPrepared(), 2u);
  for (int f : {5, 6}) {
    scene.gotoAndStop(f);
    SDL_Surface* shot = shots.render(s.rt().stage());
    EXPECT_EQ(r.art().unpackedInFrames(), 0u) << "frame " << f << " unpacked on the tap";
    ShotRenderer fresh(fonts(), 2340, 1080);
    EXPECT_TRUE(samePixels(shot, fresh.render(s.rt().stage()))) << "frame " << f;
  }
  EXPECT_EQ(r.art().rasterisations(), made) << "nothing rasterised twice";
}

TEST(PrepareAhead, WorkForAPlanTheStageLeftIsDropped) {
  test::TestStage s("prepare-left");
  sceneFixture(s);
  Clip& root = s.start("Main");
  ShotRenderer shots(fonts(), 1056, 620);
  Renderer& r = *shots.renderer();
  r.setWorker(std::make_unique<ArtWorker>(ArtWorker::Mode::Inline));
  shots.render(s.rt().stage());
  r.prepare(s.rt().stage(), {{&root.child("scene"), 2, std::nullopt}}, 1, 1);
  // The player moved on before the pictures were taken in: only the new plan's are kept.
  r.prepare(s.rt().stage(), {{&root.child("panel"), 0, Point{528, 310}}}, 1, 1);
  EXPECT_EQ(r.adoptPrepared(), 1u);
}

TEST(ArtWorkerThread, ReplacingTheQueueDropsWhatHasNotBegun) {
  // The first picture's hand-in is held until the queue is replaced, so what runs is certain.
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<int> handedIn{0};
  ArtWorker worker(ArtWorker::Mode::Thread, [&] {
    if (handedIn++ > 0) return;
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return release; });
  });
  auto job = [](int source) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' width='8' height='8'><rect width='10' height='10'/></svg>";
    return ArtJob{source, 8, 8, svg, 0, nullptr, false, {}, false};
  };
  std::vector<ArtJob> first;
  for (int i = 0; i < 20; ++i) first.push_back(job(i));
  worker.replace(std::move(first));
  while (handedIn == 0) std::this_thread::yield();
  worker.replace({job(100), job(101)});
  {
    std::lock_guard<std::mutex> lock(m);
    release = true;
  }
  cv.notify_all();
  // The worker hands in one picture at a time and waits for it to be taken.
  std::vector<int> sources;
  while (!worker.idle()) {
    worker.wait();
    for (auto& made : worker.take()) {
      EXPECT_NE(made.surface, nullptr);
      EXPECT_TRUE(made.opaque);
      sources.push_back(made.source);
      SDL_FreeSurface(made.surface);
    }
  }
  EXPECT_EQ(sources, (std::vector<int>{0, 100, 101}));
}

}  // namespace
}  // namespace tw
