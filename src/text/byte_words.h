#pragma once

#include <cstdint>
#include <cstring>

namespace orbilex {

// Texts that every line or name of a board passes through are tested eight bytes at a time, as
// one 64-bit word: kOnes * b holds b in each byte, kHighBits each byte's high bit.
inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The eight bytes from p on as one word (in the machine's byte order: a word is only ever tested
// or compared with another read the same way).
inline std::uint64_t WordAt(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether some byte of word is below n, for n up to 0x80: such a byte borrows past its high bit
// when n is taken from it (a borrow makes a later byte look so only when one already is).
inline bool HasByteBelow(std::uint64_t word, std::uint64_t n) {
  return ((word - kOnes * n) & ~word & kHighBits) != 0;
}

}  // namespace orbilex
