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
  std::unique_ptr<tw::Redraws> redraws;  // made with the host's runtime
  int drawnW = 0, drawnH = 0;
};

WebGame* game = nullptr;

// A seed the page was given (tests replay a deal), or -1 for one from the clock.
EM_JS(double, tw_page_seed, (), { return TarnwickWeb.seed(); });
EM_JS(void, tw_page_failed, (const char* why), { TarnwickWeb.failed(UTF8ToString(why)); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tw_frame(double nowMs, int canvasW, int canvasH, int force) {
  if (!game) return 0;
  tw::Runtime& rt = game->host->runtime();
  if (game->lastMs >= 0) rt.advance(static_cast<std::int64_t>(std::clamp(nowMs - game->lastMs, 0.0, double(kMaxStepMs))));
  game->lastMs = nowMs;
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
