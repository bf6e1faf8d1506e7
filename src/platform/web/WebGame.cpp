// The game in the browser: its host on the browser's storage, links and sound, and the functions
// the page calls (WebApp.h).
#include "platform/web/WebApp.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Host.h"
#include "platform/Redraws.h"
#include "platform/headless/Driver.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebRecords.h"
#include "platform/web/WebSound.h"

namespace {

// Where the page's file package puts the game's data: the library under src/, fonts and tables.
constexpr const char* kDataDir = "/tarnwick";
constexpr std::int64_t kMaxStepMs = 250;

struct WebGame {
  tw::WebRecords records;
  tw::WebSound sound;
  tw::WebLinkOpener links{std::cerr};
  std::unique_ptr<tw::Host> host;
  std::ostringstream driverOut;
  std::unique_ptr<tw::Driver> driver;  // answers the page's questions about the game (print, expect)
  std::string answer;
  tw::WebCanvas canvas;
  double lastMs = -1;
  // How long the page was told it may sleep before the frame that follows: that much game time
  // passes in the sleep; what runs past it (a hidden tab, a stalled phone) is cut short.
  std::int64_t plannedMs = 0;
  std::unique_ptr<tw::Redraws> redraws;  // made with the host's runtime
  int drawnW = 0, drawnH = 0;
  std::uint64_t preparedAt = ~std::uint64_t{0};
  int preparedW = 0, preparedH = 0;
};

WebGame* game = nullptr;

// A seed the page was given (tests replay a deal), or -1 for one from the clock.
EM_JS(double, tw_page_seed, (), { return TarnwickWeb.seed(); });
EM_JS(void, tw_page_failed, (const char* why), { TarnwickWeb.failed(UTF8ToString(why)); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tw_sync(double nowMs) {
  if (!game) return;
  if (game->lastMs >= 0)
    game->host->runtime().advance(
        static_cast<std::int64_t>(std::clamp(nowMs - game->lastMs, 0.0, double(game->plannedMs + kMaxStepMs))));
  game->lastMs = nowMs;
  game->plannedMs = 0;
}

EMSCRIPTEN_KEEPALIVE int tw_frame(double nowMs, int canvasW, int canvasH, int force) {
  if (!game) return 0;
  tw::Runtime& rt = game->host->runtime();
  tw_sync(nowMs);
  if (!game->redraws) game->redraws = std::make_unique<tw::Redraws>(rt);
  if (force || game->redraws->due() || canvasW != game->drawnW || canvasH != game->drawnH) {
    if (canvasW > 0 && canvasH > 0)
      game->canvas.draw(rt.stage(), canvasW / tw::Runtime::kStageWidth, canvasH / tw::Runtime::kStageHeight);
    game->redraws->drawn();
    game->drawnW = canvasW;
    game->drawnH = canvasH;
  }
  return (rt.exitRequested() ? 1 : 0) | (rt.keptAwake() ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE double tw_wait() {
  if (!game) return -1;
  tw::Runtime& rt = game->host->runtime();
  // A tween is drawn at the display's rate; otherwise the next thing due, or nothing at all.
  std::int64_t wait = -1;
  if (rt.tweens().any()) wait = 0;
  else if (auto due = rt.nextWake()) wait = std::max<std::int64_t>(0, *due - rt.now());
  game->plannedMs = std::max<std::int64_t>(0, wait);
  return static_cast<double>(wait);
}

EMSCRIPTEN_KEEPALIVE void tw_prepare(int canvasW, int canvasH) {
  if (!game || canvasW <= 0 || canvasH <= 0) return;
  tw::Runtime& rt = game->host->runtime();
  // Once for each stage the player looks at: a still scene asks for nothing more.
  if (rt.drawChanges() == game->preparedAt && canvasW == game->preparedW && canvasH == game->preparedH) return;
  game->preparedAt = rt.drawChanges();
  game->preparedW = canvasW;
  game->preparedH = canvasH;
  game->canvas.prepare(rt.prospects(), canvasW / tw::Runtime::kStageWidth, canvasH / tw::Runtime::kStageHeight);
}

EMSCRIPTEN_KEEPALIVE void tw_advance(double ms) {
  if (!game) return;
  game->host->runtime().advance(static_cast<std::int64_t>(std::max(0.0, ms)));
}

EMSCRIPTEN_KEEPALIVE const char* tw_inspect(const char* command) {
  if (!game) return "error: no game";
  const std::string line(command);
  // Questions only: what the game shows and holds. Playing goes through the page's real input.
  if (line.rfind("print ", 0) != 0 && line.rfind("expect ", 0) != 0) return "error: only print and expect are answered";
  game->answer = game->driver->command(line);
  return game->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void tw_pointer(int kind, double x, double y) {
  if (!game) return;
  tw::Runtime& rt = game->host->runtime();
  if (kind == 0) rt.pointerMove(x, y);
  if (kind == 1) {
    // A finger lands where it lands: the pointer moves there first, as over and out expect.
    rt.pointerMove(x, y);
    rt.pointerDown(x, y);
  }
  if (kind == 2) rt.pointerUp(x, y);
}

EMSCRIPTEN_KEEPALIVE int tw_back() {
  if (!game) return 0;
  tw::KeyEvent k;
  k.key = tw::Key::Back;
  k.code = 27;
  return game->host->runtime().keyDown(k) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tw_focus(int active) {
  if (!game) return;
  if (active) game->host->runtime().activate();
  else game->host->runtime().deactivate();
}

}  // extern "C"

namespace tw {

int runWebGame(const std::function<void(ClassRegistry&)>& registerClasses) {
  game = new WebGame();  // lives as long as the page
  tw::HostOptions opts;
  opts.assets = std::filesystem::path(kDataDir) / "src";
  opts.dataDir = kDataDir;
  const double seed = tw_page_seed();
  opts.seed = seed >= 0 ? static_cast<std::uint64_t>(seed) : tw::RandomSource::seedFromClock();
  game->host = std::make_unique<tw::Host>(opts, registerClasses, game->sound, game->links, game->records, std::cerr);
  if (!game->host->load()) {
    tw_page_failed("The game's files are damaged; reload the page to fetch them again.");
    game = nullptr;
    return 1;
  }
  game->host->runtime().setFaultMode(tw::FaultMode::LogOnce);
  game->host->start();
  game->driver = std::make_unique<tw::Driver>(*game->host, game->driverOut);
  return 0;
}

}  // namespace tw
