// Textures kept by key with a byte budget: the least recently drawn go first, never one drawn in
// the frame being made nor one kept for what may show next (keep). A key may also remember that it failed (texture null), so a bad picture is
// not tried again every frame. Depends on SDL2 (SDL_Texture).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace tw {

template <class Key, class Extra>
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: making it failed; remembered so it is not retried
    int w = 0, h = 0;
    Extra extra{};
    std::uint64_t lastUse = 0;
    std::uint64_t keptFor = 0;  // the keep mark it was kept under
  };

  explicit TextureCache(std::size_t capBytes) : cap_(capBytes) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry, marked as used in `frame`; null when absent.
  Entry* find(const Key& key, std::uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = frame;
    return &it->second;
  }
  // Takes ownership of the texture (which may be null).
  Entry& put(const Key& key, SDL_Texture* texture, int w, int h, Extra extra, std::uint64_t frame) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
      bytes_ -= bytesOf(it->second);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      entries_.erase(it);
    }
    Entry& e = entries_[key];
    e.texture = texture;
    e.w = w;
    e.h = h;
    e.extra = std::move(extra);
    e.lastUse = frame;
    e.keptFor = 0;
    bytes_ += bytesOf(e);
    return e;
  }
  const std::map<Key, Entry>& entries() const { return entries_; }

  // Starts a new set of kept entries: those kept before may go again, oldest first.
  void newKeep() { ++keep_; }
  // The entry stays until the next newKeep, whatever the budget; false when absent.
  bool keep(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    it->second.keptFor = keep_;
    return true;
  }
  bool kept(const Entry& e) const { return e.keptFor == keep_; }
  // Bytes of the entries last used in this frame.
  std::size_t bytesUsedIn(std::uint64_t frame) const {
    std::size_t n = 0;
    for (const auto& [k, e] : entries_)
      if (e.lastUse == frame) n += bytesOf(e);
    return n;
  }
  static std::size_t bytesFor(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

  // Brings the cache back under its budget, oldest first; what `frame` drew stays, and so does
  // what is kept, unless `evenKept`: then kept entries go too once nothing else is left to go (the
  // stage went somewhere the plan did not foresee). `coming`: bytes about to be put, made room for.
  void trim(std::uint64_t frame, bool evenKept = false, std::size_t coming = 0) {
    const std::size_t cap = cap_ > coming ? cap_ - coming : 0;
    if (bytes_ <= cap) return;
    std::vector<std::tuple<bool, std::uint64_t, Key>> order;
    for (const auto& [k, e] : entries_)
      if (e.lastUse < frame && (evenKept || !kept(e))) order.emplace_back(kept(e), e.lastUse, k);
    std::sort(order.begin(), order.end(), [](const auto& l, const auto& r) {
      return std::tie(std::get<0>(l), std::get<1>(l)) < std::tie(std::get<0>(r), std::get<1>(r));
    });
    for (const auto& [wasKept, use, k] : order) {
      if (bytes_ <= cap) break;
      auto it = entries_.find(k);
      bytes_ -= bytesOf(it->second);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      entries_.erase(it);
    }
  }
  void clear() {
    for (auto& [k, e] : entries_)
      if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
  }
  std::size_t bytes() const { return bytes_; }
  std::size_t cap() const { return cap_; }
  void setCap(std::size_t capBytes) { cap_ = capBytes; }

 private:
  // A failed entry still costs a little, so a flood of failures cannot grow without bound.
  static std::size_t bytesOf(const Entry& e) {
    return e.texture ? static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4 : 64;
  }

  std::size_t cap_;
  std::size_t bytes_ = 0;
  std::uint64_t keep_ = 1;
  std::map<Key, Entry> entries_;
};

}  // namespace tw
