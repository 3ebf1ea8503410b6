#pragma once

namespace orbilex {

// "\" and "/" both separate path components, in DOS paths and in the hosts' paths alike.
template <class Char>
constexpr bool IsSeparator(Char c) {
  return c == Char('\\') || c == Char('/');
}

}  // namespace orbilex
