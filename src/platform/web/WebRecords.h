// Save records in the browser's localStorage, one key a record ("tarnwick:Ostrel"), each written
// whole with one setItem, so a record is never half written. A record that cannot be read moves
// to "<key>.corrupt". When the storage is blocked (private modes, site data turned off) or full,
// the game plays on with its records in memory, and the page says once that progress cannot be kept.
// Depends on emscripten (EM_JS) and the page's TarnwickWeb object (page/tarnwick-web.js).
#pragma once

#include <optional>
#include <string>

#include "platform/RecordStorage.h"

namespace tw {

class WebRecords : public RecordStorage {
 public:
  Loaded load(const std::string& name) override;
  std::optional<std::string> save(const std::string& name, const std::string& text) override;
  std::string setAside(const std::string& name) override;
  std::string where(const std::string& name) const override { return "localStorage " + key(name); }

 private:
  static std::string key(const std::string& name) { return "tarnwick:" + name; }
  void cannotKeep();

  bool told_ = false;
};

}  // namespace tw
