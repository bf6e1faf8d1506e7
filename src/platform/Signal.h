// Listener lists with the arming rule every handler in the game relies on: arming the same
// (object, member function) twice arms it once, and a listener whose owner clip has been
// destroyed is never called.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tw {

// Shared by a clip and everything scheduled or armed on its behalf; cleared when the clip is destroyed.
struct Lifetime {
  bool alive = true;
};

class Clip;
std::weak_ptr<Lifetime> lifetimeOf(const Clip* clip);

template <class T>
std::weak_ptr<Lifetime> lifetimeOfObject(const T* obj) {
  if constexpr (std::is_base_of_v<Clip, T>) {
    return lifetimeOf(static_cast<const Clip*>(obj));
  } else {
    return {};
  }
}

// A key that tells (object, member function) pairs apart, as the arming rule needs.
template <class T, class M>
std::string listenerKey(const T* obj, M member) {
  std::string key(typeid(T).name());
  key.push_back('#');
  key.append(reinterpret_cast<const char*>(&obj), sizeof obj);
  char bytes[sizeof member];
  std::memcpy(bytes, &member, sizeof member);
  key.append(bytes, sizeof bytes);
  return key;
}

template <class... A>
class Signal {
 public:
  template <class T>
  void on(T* obj, void (T::*member)(A...)) {
    add(listenerKey(obj, member), [obj, member](A... a) { (obj->*member)(a...); }, lifetimeOfObject(obj), true);
  }
  template <class T>
  void off(T* obj, void (T::*member)(A...)) {
    remove(listenerKey(obj, member));
  }
  template <class T>
  bool has(T* obj, void (T::*member)(A...)) const {
    return contains(listenerKey(obj, member));
  }

  // A listener under a key of the caller's choosing (tests, backends).
  void add(std::string key, std::function<void(A...)> fn, std::weak_ptr<Lifetime> owner = {}, bool owned = false) {
    // Listeners of destroyed clips go first: a new clip at a dead one's address must not find
    // its key taken, and a long-lived signal must not fill up with the dead.
    std::erase_if(slots_, [](const Slot& s) {
      if (!s.owned) return false;
      auto life = s.owner.lock();
      return !life || !life->alive;
    });
    if (contains(key)) return;
    const bool checked = owned || !owner.expired();
    slots_.push_back(Slot{std::move(key), std::move(fn), std::move(owner), checked});
  }
  void remove(const std::string& key) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if (it->key == key) {
        slots_.erase(it);
        return;
      }
    }
  }
  bool contains(const std::string& key) const {
    for (const auto& s : slots_)
      if (s.key == key) return true;
    return false;
  }
  bool empty() const { return slots_.empty(); }
  // Someone is still listening: a listener of a destroyed clip no longer counts.
  bool anyLive() const {
    for (const auto& s : slots_) {
      if (!s.owned) return true;
      auto life = s.owner.lock();
      if (life && life->alive) return true;
    }
    return false;
  }
  void clear() { slots_.clear(); }

  // Listeners armed or disarmed while emitting take effect for the next emission, except that a
  // listener removed during this one is not called any more.
  void emit(A... args) {
    std::vector<Slot> snapshot = slots_;
    for (auto& s : snapshot) {
      if (!contains(s.key)) continue;
      if (s.owned) {
        auto life = s.owner.lock();
        if (!life || !life->alive) continue;
      }
      s.fn(args...);
    }
  }

 private:
  struct Slot {
    std::string key;
    std::function<void(A...)> fn;
    std::weak_ptr<Lifetime> owner;
    bool owned;
  };
  std::vector<Slot> slots_;
};

}  // namespace tw
