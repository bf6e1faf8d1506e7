// The desktop window and game loop; see DesktopApp.h for input, redraw rules and limits.
// Depends on SDL2 and Renderer.
#include "platform/sdl/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Events.h"
#include "platform/Redraws.h"
#include "platform/sdl/ArtDiskCache.h"
#include "platform/sdl/ArtWorker.h"
#include "platform/sdl/Renderer.h"

namespace tw {
namespace {

constexpr std::int64_t kMaxStepMs = 250;
constexpr std::int64_t kTweenFrameMs = 16;
// With nothing due the loop still looks up now and then; input ends the sleep at once.
constexpr std::int64_t kIdleWaitMs = 5000;
// New SVG pixels a frame: enough for a full-screen picture at 1080p, little enough that a scale
// tween of a big panel cannot stall a frame on rasterising.
constexpr std::uint64_t kRasterBudget = 2'500'000;

class Desktop {
 public:
  Desktop(Runtime& rt, SDL_Window* window, SDL_Renderer* renderer, const std::filesystem::path& fontsDir, const std::filesystem::path& cacheDir)
      : rt_(rt), window_(window), renderer_(renderer), disk_(cacheDir), draw_(renderer, fontsDir, rt.log()) {
    draw_.setRasterBudget(kRasterBudget);
    draw_.setDiskCache(&disk_);
    // The worker wakes the loop with an event of its own when a picture is made, to take it in.
    const Uint32 made = SDL_RegisterEvents(1);
    draw_.setWorker(std::make_unique<ArtWorker>(ArtWorker::Mode::Thread, [made] {
      if (made == static_cast<Uint32>(-1)) return;
      SDL_Event ev{};
      ev.type = made;
      SDL_PushEvent(&ev);
    }));
  }
  ~Desktop() { draw_.setWorker(nullptr); }  // no event pushed into a window that is gone

  int run(const DesktopOptions& o) {
    const std::uint64_t start = SDL_GetTicks64();
    std::uint64_t last = start;
    const auto limit = static_cast<std::uint64_t>(std::max(0.0, o.quitAfterSeconds) * 1000.0);
    bool drawn = false, awake = false;
    Redraws redraw(rt_);
    long redraws = 0, wakeups = 0;
    std::int64_t planned = 0;  // how long the loop meant to sleep before this pass
    for (;;) {
      const std::uint64_t now = SDL_GetTicks64();
      // A planned sleep is game time passing; only what runs past it is a stall, cut short.
      rt_.advance(static_cast<std::int64_t>(std::min<std::uint64_t>(now - last, static_cast<std::uint64_t>(planned + kMaxStepMs))));
      last = now;
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) handle(ev);
      if (quit_ || rt_.exitRequested()) break;
      if (limit && now - start >= limit) break;
      if (rt_.keptAwake() && !awake) {
        SDL_DisableScreenSaver();
        awake = true;
      }
      if (redraw.due() || damaged_ || draw_.wantsRedraw()) {
        frame();
        if (drawn) ++redraws;
        drawn = true;
        redraw.drawn();
        damaged_ = false;
      }
      planned = waitMs(limit ? start + limit : 0);
      // While the player looks, what a tap may show next is made ahead; what the worker has made
      // is uploaded here, at an idle moment, on the drawing thread.
      if (planned >= kTweenFrameMs && preparedAt_ != rt_.drawChanges()) {
        prepare();
        preparedAt_ = rt_.drawChanges();
      }
      draw_.adoptPrepared();
      SDL_WaitEventTimeout(nullptr, static_cast<int>(planned));
      ++wakeups;
    }
    if (o.countRedraws) {
      const double seconds = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
      std::cout << "redraws: " << redraws << "\n"
                << "wake-ups per second: " << (seconds > 0 ? static_cast<double>(wakeups) / seconds : 0.0) << std::endl;
    }
    return 0;
  }

 private:
  // Until the next thing the game has to do (a due delay, a frame tick while something plays), or
  // a display frame while tweens move; with nothing due, a long sleep that input cuts short.
  std::int64_t waitMs(std::uint64_t quitAt) {
    std::int64_t wait = kIdleWaitMs;
    if (auto due = rt_.nextWake()) wait = std::clamp<std::int64_t>(*due - rt_.now(), 0, kIdleWaitMs);
    if (rt_.tweens().any() || draw_.wantsRedraw()) wait = std::min(wait, kTweenFrameMs);
    if (quitAt) {
      std::uint64_t now = SDL_GetTicks64();
      wait = std::min<std::int64_t>(wait, now >= quitAt ? 0 : static_cast<std::int64_t>(quitAt - now));
    }
    return wait;
  }

  void prepare() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0) draw_.prepare(rt_.stage(), rt_.prospects(), w / Runtime::kStageWidth, h / Runtime::kStageHeight);
  }

  void frame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0) {
      draw_.draw(rt_.stage(), w / Runtime::kStageWidth, h / Runtime::kStageHeight);
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderPresent(renderer_);
  }

  // Window coordinates (points, not pixels: the mouse reports points) to the stage.
  std::pair<double, double> stagePoint(int x, int y) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {x * Runtime::kStageWidth / std::max(w, 1), y * Runtime::kStageHeight / std::max(h, 1)};
  }

  void handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: rt_.activate(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: rt_.deactivate(); break;
          // The window may have dropped what it showed: the kept frame is painted again whole.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
            draw_.invalidate();
            damaged_ = true;
            break;
          default: break;
        }
        break;
      // The kept frame lived in a render target the device dropped: it is painted again whole.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        draw_.invalidate();
        damaged_ = true;
        break;
      // A finger also arrives as a mouse SDL makes up from it: only the finger's own events count.
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) {
          auto [x, y] = stagePoint(ev.motion.x, ev.motion.y);
          rt_.pointerMove(x, y);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
          auto [x, y] = stagePoint(ev.button.x, ev.button.y);
          if (ev.type == SDL_MOUSEBUTTONDOWN) {
            rt_.pointerDown(x, y);
          } else {
            rt_.pointerUp(x, y);
          }
        }
        break;
      case SDL_FINGERDOWN:
        if (!finger_) {
          finger_ = std::make_pair(ev.tfinger.touchId, ev.tfinger.fingerId);
          double x = ev.tfinger.x * Runtime::kStageWidth, y = ev.tfinger.y * Runtime::kStageHeight;
          // A finger lands where it lands: the pointer moves there first, as over and out expect.
          rt_.pointerMove(x, y);
          rt_.pointerDown(x, y);
        }
        break;
      case SDL_FINGERMOTION:
        if (finger_ == std::make_pair(ev.tfinger.touchId, ev.tfinger.fingerId))
          rt_.pointerMove(ev.tfinger.x * Runtime::kStageWidth, ev.tfinger.y * Runtime::kStageHeight);
        break;
      case SDL_FINGERUP:
        if (finger_ == std::make_pair(ev.tfinger.touchId, ev.tfinger.fingerId)) {
          finger_.reset();
          rt_.pointerUp(ev.tfinger.x * Runtime::kStageWidth, ev.tfinger.y * Runtime::kStageHeight);
        }
        break;
      case SDL_KEYDOWN:
        if (!ev.key.repeat) {
          KeyEvent k;
          SDL_Scancode sc = ev.key.keysym.scancode;
          k.key = (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) ? Key::Back : Key::Other;
          k.code = ev.key.keysym.sym;
          rt_.keyDown(k);
        }
        break;
      default: break;
    }
  }

  Runtime& rt_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  ArtDiskCache disk_;  // made before the renderer's caches, gone after them
  Renderer draw_;
  bool quit_ = false, damaged_ = false;
  std::uint64_t preparedAt_ = ~std::uint64_t{0};
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
};

}  // namespace

int runDesktop(Runtime& rt, const std::filesystem::path& fontsDir, const DesktopOptions& o) {
  // Without a display SDL would fall back to an invisible offscreen window and the game would run
  // unseen, so only real displays are tried unless SDL_VIDEODRIVER asks for something else. Wayland
  // is tried only where it runs: elsewhere its library prints errors of its own.
  if (!SDL_getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tarnwick: no display found (SDL: " << SDL_GetError()
              << "); run it under a virtual display, e.g. xvfb-run -a ./tarnwick --windowed" << std::endl;
    return 2;
  }
  // SDL keeps the screen awake by itself; here that is the game's own choice (keepAwake).
  SDL_EnableScreenSaver();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Window* window = SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(Runtime::kStageWidth), static_cast<int>(Runtime::kStageHeight), flags);
  SDL_Renderer* renderer = nullptr;
  if (window) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    std::cerr << "tarnwick: cannot open the game's window (SDL: " << SDL_GetError() << ")" << std::endl;
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 2;
  }
  int code = 0;
  {
    Desktop desktop(rt, window, renderer, fontsDir, o.artCacheDir);
    code = desktop.run(o);
  }  // the renderer's textures go before the renderer
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  // Only video: the sound, made before the window, still holds the audio subsystem.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return code;
}

}  // namespace tw
