// Textures kept by key with a byte budget: the least recently drawn go first, never one drawn in
// the frame being made. A key may also remember that it failed (texture null), so a bad picture is
// not tried again every frame. Depends on SDL2 (SDL_Texture).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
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
    bytes_ += bytesOf(e);
    return e;
  }
  const std::map<Key, Entry>& entries() const { return entries_; }

  // Brings the cache back under its budget, oldest first; what `frame` drew stays.
  void trim(std::uint64_t frame) {
    if (bytes_ <= cap_) return;
    std::vector<std::pair<std::uint64_t, Key>> order;
    for (const auto& [k, e] : entries_)
      if (e.lastUse < frame) order.emplace_back(e.lastUse, k);
    std::sort(order.begin(), order.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [use, k] : order) {
      if (bytes_ <= cap_) break;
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
  std::map<Key, Entry> entries_;
};

}  // namespace tw
