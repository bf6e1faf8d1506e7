// What frames of the real game cost on the software renderer, against the cheapest possible frame:
// one full-screen texture blit at the same size, measured in the same run (trust the ratios, not
// the milliseconds, on a loaded machine). The whole stage is drawn as the game draws it: the root
// with its screen, the running room with its strip and overlays, real texts.
//
//   frame_cost [--size WxH] [--n N] [--room R] [--memory] [--why] [--art-cache DIR]
//
// For every room that exists (or room R), entered from the level select as a player does, and for
// every scene of it, in the order of its timeline, one line:
//   whole   a frame of the scene with one prop moving (the biggest prop on show up to a quarter of
//           the stage, every picture made already), painted whole
//           as before the frame was kept between draws
//   steady  the same frame as the game draws it: the kept frame painted again where it changed
//   redrawn the share of the output that steady frame painted again
//   first   the first frame of the scene, never seen before in this run
//   back    the first frame on coming back to it from the next scene (the back step)
//   next    the worst first frame of what a tap may show from it (the scenes its hotspots and back
//           control lead to, the panels of the items held), each made ahead on the worker while
//           the scene stood still, as the desktop game does
//   hidden  pictures left out because an opaque picture above covers them
// and per room the first frame after entering it. N: steady frames a scene (default 30).
// --memory: only the tour (each scene's next ones made ahead), then the peak resident memory at
// the title and after the tour.
// --why: each tap to a prepared prospect above 10x, with the pictures its frame still had to make
// (rasterise) and to unpack.
// --art-cache DIR: pictures are read from and kept in that disk cache, as the desktop game does;
// a second run shows first frames with the cache warm (a later launch).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameClasses.h"
#include "platform/Clip.h"
#include "platform/Host.h"
#include "platform/LinkOpener.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/ArtDiskCache.h"
#include "platform/sdl/ArtWorker.h"
#include "platform/sdl/Renderer.h"

namespace {

const char* kUsage = "usage: frame_cost [--size WxH] [--n N] [--room R] [--memory] [--why] [--art-cache DIR]\n";

struct Args {
  int w = 1056, h = 620, n = 30, room = 0;
  bool memory = false, why = false;
  std::filesystem::path artCache;
};

bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (s == "--memory" || s == "--why") {
      (s == "--memory" ? a.memory : a.why) = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    char* end = nullptr;
    if (s == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &a.w, &a.h) != 2 || a.w < 16 || a.h < 16 || a.w > 8192 || a.h > 8192) return false;
    } else if (s == "--art-cache") {
      a.artCache = v;
    } else if (s == "--n" || s == "--room") {
      long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 1 || n > 100000) return false;
      (s == "--n" ? a.n : a.room) = static_cast<int>(n);
    } else {
      return false;
    }
  }
  return true;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Kilobytes of /proc/self/status's line (VmRSS: now, VmHWM: the peak).
long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
  return -1;
}

class Bench {
 public:
  Bench(const Args& a, std::filesystem::path data) : a_(a), data_(std::move(data)) {}

  int run() {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, a_.w, a_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    if (!sdl_) {
      std::cerr << "frame_cost: no software renderer (SDL: " << SDL_GetError() << ")\n";
      return 1;
    }
    if (!a_.memory) blit_ = blitMs();
    std::printf("output %dx%d%s%s\n", a_.w, a_.h, a_.memory ? "" : ", times as multiples of one full-screen blit",
                a_.artCache.empty() ? "" : ", with the disk cache");
    if (!a_.memory) std::printf("one blit: %.3f ms\n", blit_);
    int code = 0;
    for (int room = 1; room <= 5; ++room) {
      if (a_.room && room != a_.room) continue;
      int c = tourRoom(room);
      if (c == 2) continue;  // no such room
      code = std::max(code, c);
    }
    if (a_.memory) {
      std::printf("resident at the title: %.1f MiB\n", static_cast<double>(titleKb_) / 1024);
      std::printf("peak resident after the tour: %.1f MiB (%.1f MiB beyond the title)\n", static_cast<double>(statusKb("VmHWM:")) / 1024,
                  static_cast<double>(statusKb("VmHWM:") - titleKb_) / 1024);
    } else if (worstSteady_.first > 0) {
      std::printf("busiest steady painted whole: %.2fx (%s)\n", worstWhole_.first, worstWhole_.second.c_str());
      std::printf(
          "busiest steady: %.2fx (%s); worst first frame: %.1fx (%s); worst back step: %.1fx (%s); worst tap to a prepared "
          "prospect: %.1fx (%s); worst room entry: %.1fx\n",
          worstSteady_.first, worstSteady_.second.c_str(), worstFirst_.first, worstFirst_.second.c_str(), worstBack_.first,
          worstBack_.second.c_str(), worstNext_.first, worstNext_.second.c_str(), worstEntry_);
    }
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(target_);
    return code;
  }

 private:
  double blitMs() {
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, a_.w, a_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(full, nullptr, 0xFF336699u);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, full);
    SDL_FreeSurface(full);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const int n = std::max(a_.n, 100);
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
      SDL_RenderClear(sdl_);
      SDL_RenderCopy(sdl_, tex, nullptr, nullptr);
      SDL_RenderPresent(sdl_);
    }
    double ms = msSince(t0) / n;
    SDL_DestroyTexture(tex);
    return ms;
  }

  // As the desktop loop does while the player looks: plan, let the worker make it, take it in.
  void prepare(tw::Renderer& r, tw::Runtime& rt) {
    r.prepare(rt.stage(), rt.prospects(), a_.w / tw::Runtime::kStageWidth, a_.h / tw::Runtime::kStageHeight);
    // Taken in one at a time, as the loop does when the worker wakes it.
    while (!r.worker()->idle()) {
      r.worker()->wait();
      r.adoptPrepared();
    }
  }

  double frame(tw::Renderer& r, tw::Runtime& rt) {
    auto t0 = Clock::now();
    r.draw(rt.stage(), a_.w / tw::Runtime::kStageWidth, a_.h / tw::Runtime::kStageHeight);
    SDL_RenderPresent(sdl_);
    return msSince(t0);
  }

  // The prop that moves in a steady frame: the biggest one the scene shows that is no bigger than
  // a quarter of the stage (a prop, not a backdrop), so the kept frame is measured at its worst.
  static tw::Clip* movingProp(tw::Clip* room) {
    if (!room) return nullptr;
    const tw::Rect stage{0, 0, tw::Runtime::kStageWidth, tw::Runtime::kStageHeight};
    tw::Clip* best = nullptr;
    double bestArea = 0;
    for (const auto& child : room->children()) {
      if (!child->visibleOnStage()) continue;
      const tw::Rect b = child->stageBounds();
      const double x0 = std::max(b.x, stage.x), y0 = std::max(b.y, stage.y);
      const double x1 = std::min(b.right(), stage.right()), y1 = std::min(b.bottom(), stage.bottom());
      const double area = x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0;
      if (area > bestArea && area <= stage.w * stage.h / 4) {
        best = child.get();
        bestArea = area;
      }
    }
    return best ? best : (room->children().empty() ? nullptr : room->children().back().get());
  }

  // 0: toured; 1: a fault; 2: the room does not exist.
  int tourRoom(int room) {
    tw::MemoryRecords records;
    // Every room open, as after the fourth.
    records.texts["Ostrel"] = R"({"format":1,"record":"Ostrel","values":{"selectCnt":{"real":5.0}}})";
    tw::HostOptions opts;
    opts.assets = data_ / "src";
    opts.dataDir = data_;
    opts.seed = 1;
    tw::SilentSound sound;
    std::ostringstream quiet;
    tw::RecordingLinkOpener links(quiet);
    tw::Host host(opts, tw::registerGameClasses, sound, links, records, std::cerr);
    if (!host.load()) return 1;
    if (!host.library().findByClass("level" + std::to_string(room))) return 2;
    tw::Runtime& rt = host.runtime();
    rt.setFaultMode(tw::FaultMode::Throw);
    tw::ArtDiskCache disk(a_.artCache);  // outlives the renderer that reads it
    tw::Renderer r(sdl_, data_ / "assets" / "fonts", std::cerr);
    if (!a_.artCache.empty()) r.setDiskCache(&disk);
    r.setWorker(std::make_unique<tw::ArtWorker>(tw::ArtWorker::Mode::Thread));
    std::ostringstream answers;
    tw::Driver driver(host, answers);
    try {
      host.start();
      driver.command("wait 4500");
      driver.command("tap root.play_btn");
      frame(r, rt);
      if (!titleKb_) titleKb_ = statusKb("VmRSS:");
      // The tile is on one of the carousel's pages: the player turns to it, looks at it while
      // its room is made ahead (as the desktop loop does), and taps it.
      const std::string tile = "root.coml.comlevel.levl" + std::to_string(room);
      const tw::Rect stage{0, 0, tw::Runtime::kStageWidth, tw::Runtime::kStageHeight};
      for (int page = 0; page < 6; ++page) {
        const tw::Clip* t = driver.resolve(tile, nullptr);
        if (t && t->stageBounds().intersects(stage)) break;
        driver.command("tap root.prevlevel");
        driver.command("wait 1000");
      }
      frame(r, rt);
      prepare(r, rt);
      driver.command("tap " + tile);
      driver.command("wait 20");
      tw::Clip* clip = rt.pathRoot("room");
      if (!clip) {
        std::cerr << "frame_cost: room " << room << " was not entered\n";
        return 1;
      }
      const double entry = frame(r, rt) / blit_;
      if (!a_.memory) {
        std::printf("room %d: entering %.1fx\n", room, entry);
        std::printf("  %-9s %8s %8s %7s %8s %8s %8s %7s %6s\n", "scene", "whole", "steady", "redrawn", "first", "back", "next", "hidden", "ahead");
        worstEntry_ = std::max(worstEntry_, entry);
      }
      std::vector<std::pair<int, std::string>> scenes;
      for (const auto& [label, f] : clip->symbol()->labels) scenes.emplace_back(f, label);
      std::sort(scenes.begin(), scenes.end());
      auto show = [&](const std::string& label) {
        if (tw::Clip* c = rt.pathRoot("room")) c->gotoAndStop(label);
        rt.afterEvent();
        rt.advance(20);  // the scene's 0 ms steps
      };
      for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string& label = scenes[i].second;
        show(label);
        const double first = frame(r, rt) / blit_;
        const std::size_t hidden = r.hiddenLastFrame();
        if (a_.memory) {
          prepare(r, rt);
          continue;
        }
        // One prop moving: a frame as a playing prop or a tween makes the loop draw.
        tw::Clip* prop = movingProp(rt.pathRoot("room"));
        // Painted whole every frame, as before the frame was kept, and then kept: only what moved.
        auto steadyFrames = [&] {
          double sum = 0;
          for (int k = 0; k < a_.n; ++k) {
            if (prop) prop->drawOffset = tw::Point{static_cast<double>(k % 2), 0};
            sum += frame(r, rt);
          }
          if (prop) prop->drawOffset = tw::Point{};
          return sum / (a_.n * blit_);
        };
        r.setComposed(false);
        const double whole = steadyFrames();
        r.setComposed(true);
        frame(r, rt);
        const double steady = steadyFrames();
        const long long repainted = r.repaintedLastFrame();
        double back = 0;
        if (i + 1 < scenes.size()) {
          show(scenes[i + 1].second);
          frame(r, rt);
          show(label);
          back = frame(r, rt) / blit_;
        }
        // Each thing a tap may show from here, made ahead while the scene stands still.
        show(label);
        frame(r, rt);
        prepare(r, rt);
        const std::size_t aheadMiB = (r.art().plannedBytes() + r.art().packedBytes()) >> 20;
        double next = 0;
        for (const auto& p : rt.prospects()) {
          tw::Clip* c = const_cast<tw::Clip*>(p.clip);
          const double x = c->x, y = c->y;
          const bool shown = c->visible;
          if (p.frame > 0) {
            c->gotoAndStop(p.frame);
            rt.afterEvent();
            rt.advance(20);
          } else if (p.at) {
            c->x = p.at->x;
            c->y = p.at->y;
            c->visible = true;
          }
          const auto made0 = r.art().rasterisations(), unpacked0 = r.art().unpackedInFrames();
          const double cost = frame(r, rt) / blit_;
          next = std::max(next, cost);
          if (a_.why && cost > 10)
            std::printf("    %s -> %s %.1fx: %d pictures made, %d unpacked\n", label.c_str(),
                        p.frame > 0 ? c->symbol()->labelOf(p.frame).c_str() : c->name.c_str(), cost,
                        int(r.art().rasterisations() - made0), int(r.art().unpackedInFrames() - unpacked0));
          if (p.frame > 0) {
            show(label);
          } else {
            c->x = x;
            c->y = y;
            c->visible = shown;
          }
          frame(r, rt);
          prepare(r, rt);
        }
        auto text = [](double v) {
          char t[16] = "      -";
          if (v > 0) std::snprintf(t, sizeof t, "%7.1fx", v);
          return std::string(t);
        };
        std::printf("  %-9s %7.2fx %7.2fx %6.1f%% %7.1fx %8s %8s %7zu %5zuM\n", label.c_str(), whole, steady,
                    100.0 * static_cast<double>(repainted) / (static_cast<double>(a_.w) * a_.h), first, text(back).c_str(), text(next).c_str(),
                    hidden, aheadMiB);
        const std::string where = "room " + std::to_string(room) + " " + label;
        if (steady > worstSteady_.first) worstSteady_ = {steady, where};
        if (whole > worstWhole_.first) worstWhole_ = {whole, where};
        if (first > worstFirst_.first) worstFirst_ = {first, where};
        if (back > worstBack_.first) worstBack_ = {back, where};
        if (next > worstNext_.first) worstNext_ = {next, where};
      }
    } catch (const tw::LayoutFault& f) {
      std::cerr << "frame_cost: room " << room << ": " << f.what() << '\n';
      return 1;
    }
    return 0;
  }

  Args a_;
  std::filesystem::path data_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  double blit_ = 1;
  long titleKb_ = 0;
  std::pair<double, std::string> worstSteady_{0, ""}, worstWhole_{0, ""}, worstFirst_{0, ""}, worstBack_{0, ""}, worstNext_{0, ""};
  double worstEntry_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse(argc, argv, a)) {
    std::cerr << kUsage;
    return 2;
  }
  std::filesystem::path data = ".";
#ifdef TARNWICK_DATA
  data = TARNWICK_DATA;
#endif
  return Bench(a, data).run();
}
