/*
 * Carries load, save and setAside over to the page's JavaScript through small bridges that take C
 * strings and answer with an int. Names pass through key() first, so all three calls agree on one
 * entry. A failed read or write ends in cannotKeep(), and both share its told_ flag.
 */
#include "platform/web/WebRecords.h"

#include <emscripten.h>

#include <cstdlib>

namespace tw {
namespace {

// 0: missing; 1: found (text in *out, malloc'd); 2: the storage cannot be read.
EM_JS(int, tw_storage_get, (const char* key, char** out), {
  const r = TarnwickWeb.storageGet(UTF8ToString(key));
  if (r === null) return 0;
  if (r === undefined) return 2;
  const n = lengthBytesUTF8(r) + 1;
  const p = _malloc(n);
  stringToUTF8(r, p, n);
  HEAPU32[out >> 2] = p;
  return 1;
});
EM_JS(int, tw_storage_set, (const char* key, const char* text), {
  return TarnwickWeb.storageSet(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(int, tw_storage_move, (const char* from, const char* to), {
  return TarnwickWeb.storageMove(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0;
});
EM_JS(void, tw_storage_cannot_keep, (), { TarnwickWeb.cannotKeepProgress(); });

}  // namespace

RecordStorage::Loaded WebRecords::load(const std::string& name) {
  // The bridge allocates this buffer only in state 1, and this side then owns it: the text is
  // copied into found before the free. It stays null on both early returns.
  char* text = nullptr;
  const int state = tw_storage_get(key(name).c_str(), &text);
  if (state == 0) return {};
  if (state == 2) {
    cannotKeep();
    return {};  // nothing can be read, so nothing is lost: the game starts as a new install
  }
  Loaded found{Loaded::State::Found, text ? std::string(text) : std::string()};
  std::free(text);
  return found;
}

std::optional<std::string> WebRecords::save(const std::string& name, const std::string& text) {
  // An empty optional means the write succeeded; a string is the error text.
  if (tw_storage_set(key(name).c_str(), text.c_str())) return std::nullopt;
  cannotKeep();
  return "cannot write " + where(name) + " (the browser's storage is full or blocked); kept for this visit only";
}

std::string WebRecords::setAside(const std::string& name) {
  const std::string aside = key(name) + ".corrupt";
  return tw_storage_move(key(name).c_str(), aside.c_str()) ? "set aside as " + aside : "could not set it aside";
}

void WebRecords::cannotKeep() {
  if (told_) return;
  told_ = true;
  tw_storage_cannot_keep();
}

}  // namespace tw
