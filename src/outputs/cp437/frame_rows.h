#pragma once

#include <string>
#include <string_view>

#include "dos/text_file.h"
#include "text/text_shaping.h"

namespace orbilex {

// Every frame row of the listing is 79 characters: two borders around 77 columns.
inline constexpr int kFrameInner = 77;

// A frame line: a left end, count fill characters and a right end, closed by a line end.
inline void WriteFrameLine(OutputFile& out, char left, char fill, char right,
                           std::size_t count = kFrameInner) {
  out.WriteChar(left);
  out.WriteText(std::string(count, fill));
  out.WriteChar(right);
  out.WriteLineEnd();
}

// A frame row that holds a title centred between two borders.
inline void WriteCentredRow(OutputFile& out, char border, std::string_view title) {
  out.WriteChar(border);
  out.WriteText(Center(title, kFrameInner));
  out.WriteChar(border);
  out.WriteLineEnd();
}

}  // namespace orbilex
