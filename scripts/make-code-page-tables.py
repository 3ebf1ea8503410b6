#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes src/text/code_page_tables.h: for each DOS code page a board may be written in, the
# character (Unicode code point) of each byte from 0x80, as glibc's iconv converts it to UTF-8
# (U+FFFD where iconv has none), and the pairs of a lower-case byte and its capital, where
# glibc's towupper gives the capital of the byte's character and the code page holds it too
# (but for 437, which keeps the upper case the program always had).
# The tables are checked against iconv and towupper by tests/text/code_page_test.cpp.
#
#   python3 scripts/make-code-page-tables.py > src/text/code_page_tables.h
import ctypes
import ctypes.util
import subprocess

CODE_PAGES = [437, 850, 852, 857, 860, 861, 863, 865, 866]
REPLACEMENT = 0xFFFD

libc = ctypes.CDLL(ctypes.util.find_library("c"))
libc.setlocale.restype = ctypes.c_char_p
libc.setlocale.argtypes = [ctypes.c_int, ctypes.c_char_p]
LC_CTYPE = 0
if libc.setlocale(LC_CTYPE, b"C.UTF-8") is None:
    raise SystemExit("the C.UTF-8 locale is missing")
libc.towupper.restype = ctypes.c_uint32
libc.towupper.argtypes = [ctypes.c_uint32]


def character(page, byte):
    result = subprocess.run(["iconv", "-f", "CP%d" % page, "-t", "UTF-32BE"],
                            input=bytes([byte]), capture_output=True)
    if result.returncode != 0 or len(result.stdout) != 4:
        return REPLACEMENT
    return int.from_bytes(result.stdout, "big")


print("""#pragma once
// Made by scripts/make-code-page-tables.py from glibc's iconv and towupper: not to be edited.

#include <array>
#include <cstdint>

namespace orbilex::code_page_tables {

// clang-format off

// A lower-case byte of a code page and its capital.
struct CasePair {
  std::uint8_t lower;
  std::uint8_t upper;
};
""")
for page in CODE_PAGES:
    chars = [character(page, b) for b in range(0x80, 0x100)]
    byte_of = {c: 0x80 + i for i, c in enumerate(chars) if c != REPLACEMENT}
    for b in range(0x80):
        byte_of[b] = b
    pairs = []
    for b in range(0x100):
        c = b if b < 0x80 else chars[b - 0x80]
        if c == REPLACEMENT:
            continue
        upper = libc.towupper(c)
        if upper != c and upper in byte_of:
            pairs.append((b, byte_of[upper]))
    print("// Code page %d." % page)
    print("inline constexpr std::array<std::uint16_t, 128> kCp%dChars = {" % page)
    for row in range(0, 128, 8):
        print("    " + " ".join("0x%04X," % c for c in chars[row:row + 8]))
    print("};")
    # Code page 437 keeps the upper case the program always had (text/text_shaping.h).
    if page != 437:
        print("inline constexpr std::array<CasePair, %d> kCp%dPairs = {{" % (len(pairs), page))
        for row in range(0, len(pairs), 6):
            print("    " + " ".join("{0x%02X, 0x%02X}," % p for p in pairs[row:row + 6]))
        print("}};")
    print()
print("// clang-format on")
print()
print("}  // namespace orbilex::code_page_tables")
