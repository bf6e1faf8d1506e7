// A property the renderer reads. Writing a new value to it tells the runtime that the picture has
// changed, so the loop draws again; writing the value it already holds tells it nothing, so a
// still scene draws nothing. It reads like the plain value it holds (`c.x + 3`, `if (c.visible)`);
// a field of a compound value is read through `->` (`c.drawOffset->x`) and written whole
// (`c.drawOffset = Point{3, 0}`), so no write can slip past the check.
#pragma once

#include <type_traits>
#include <utility>

namespace tw {

class Clip;

template <class T>
class Drawn;
template <class T>
inline constexpr bool isDrawn = false;
template <class T>
inline constexpr bool isDrawn<Drawn<T>> = true;

template <class T>
class Drawn {
 public:
  Drawn(Clip& owner, T value = T{}) : owner_(&owner), value_(std::move(value)) {}
  Drawn(const Drawn&) = delete;

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  // A pointer to the value; for a value that is itself a pointer-like (an optional), the value,
  // whose own `->` then reaches inside it.
  decltype(auto) operator->() const {
    if constexpr (std::is_class_v<T> && requires(const T& t) { t.operator->(); }) return (value_);
    else return &value_;
  }

  // An optional reads as one: `if (c.glow)`, `c.glow->blur`, `*c.glow`.
  explicit operator bool() const
    requires std::is_class_v<T> && requires(const T& t) { static_cast<bool>(t); }
  {
    return static_cast<bool>(value_);
  }
  decltype(auto) operator*() const
    requires std::is_class_v<T> && requires(const T& t) { *t; }
  {
    return *value_;
  }
  bool has_value() const
    requires requires(const T& t) { t.has_value(); }
  {
    return value_.has_value();
  }

  // Compared and joined as the value (`text.text == "0042"`, `text.text + "7"`).
  template <class U>
    requires(!isDrawn<U>) && requires(const T& t, const U& u) { t == u; }
  friend bool operator==(const Drawn& d, const U& u) {
    return d.value_ == u;
  }
  template <class U>
    requires(!isDrawn<U>) && requires(const T& t, const U& u) { t + u; }
  friend auto operator+(const Drawn& d, const U& u) {
    return d.value_ + u;
  }

  template <class Out>
    requires requires(Out& out, const T& t) { out << t; }
  friend Out& operator<<(Out& out, const Drawn& d) {
    out << d.value_;
    return out;
  }

  Drawn& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      changed();
    }
    return *this;
  }
  Drawn& operator=(const Drawn& other) { return *this = other.value_; }
  template <class U>
  Drawn& operator+=(const U& d) { return *this = static_cast<T>(value_ + d); }
  template <class U>
  Drawn& operator-=(const U& d) { return *this = static_cast<T>(value_ - d); }
  template <class U>
  Drawn& operator*=(const U& d) { return *this = static_cast<T>(value_ * d); }
  void reset() { *this = T{}; }  // an optional back to nothing, a text back to empty

 private:
  void changed();  // Clip.h: tells the owner, which tells its runtime

  Clip* owner_;
  T value_;
};

// Written to JSON (the driver's prints) as the value it holds.
template <class Json, class T>
void to_json(Json& j, const Drawn<T>& d) {
  j = d.get();
}

}  // namespace tw
