// The real shell with its stand-in rooms, with the game's house ads and rating dialog in front of
// the offline services, as the desktop game has them.
#pragma once

#include <memory>
#include <string>

#include "services/HouseServices.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {

struct HouseHost {
  std::unique_ptr<DriverHost> h;
  std::unique_ptr<HouseServices> house;  // declared after h: gone before the host it points into

  DriverHost& operator*() { return *h; }
  DriverHost* operator->() { return h.get(); }
};

inline HouseHost houseHost(const std::filesystem::path& saveDir = {}) {
  HouseHost r;
  r.h = shellHost(saveDir);
  r.house = std::make_unique<HouseServices>(r.h->host.runtime(), r.h->host.save(), r.h->host.services());
  return r;
}

inline int callCount(DriverHost& h, const std::string& service, const std::string& call) {
  int n = 0;
  for (const auto& c : h.host.services().log().calls())
    if (c.service == service && c.call == call) ++n;
  return n;
}

// What a tap reached: the path the driver answers after "ok ".
inline std::string tapped(DriverHost& h, const std::string& what) {
  std::string answer = play(h, "tap " + what);
  return answer.size() > 3 ? answer.substr(3) : answer;
}

inline bool onStage(DriverHost& h, const std::string& name) { return h.host.runtime().stage().findChild(name) != nullptr; }

}  // namespace tw::test
