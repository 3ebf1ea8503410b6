#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace orbilex {

// Every text of the program is a run of single-byte code page 437 characters of at most 255
// characters, and a field of N characters keeps the first N characters of a longer value. This
// is the one place where those bounds are enforced.
inline constexpr std::size_t kMaxText = 255;

// The first n characters of s (all of s when it is shorter).
constexpr std::string_view Clip(std::string_view s, std::size_t n = kMaxText) {
  return s.substr(0, std::min(n, s.size()));
}

template <std::size_t N>
class Bounded {
  static_assert(N <= kMaxText, "no text holds more than 255 characters");

 public:
  static constexpr std::size_t kCapacity = N;

  Bounded() = default;
  template <class S>
  requires std::convertible_to<const S&, std::string_view> Bounded(
      const S& s) {  // NOLINT(google-explicit-constructor): a bounded field reads like a text
    Assign(s);
  }
  template <class S>
  requires std::convertible_to<const S&, std::string_view> Bounded& operator=(const S& s) {
    Assign(s);
    return *this;
  }

  const std::string& str() const { return value_; }
  operator std::string_view() const { return value_; }  // NOLINT(google-explicit-constructor)
  std::size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }
  char operator[](std::size_t i) const { return value_[i]; }

  friend bool operator==(const Bounded& a, std::string_view b) { return a.value_ == b; }

 private:
  void Assign(std::string_view s) { value_.assign(Clip(s, N)); }

  std::string value_;
};

using Text = Bounded<kMaxText>;

}  // namespace orbilex
