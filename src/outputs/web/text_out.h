#pragma once

#include <string_view>

#include "dos/text_file.h"

namespace orbilex {

// Where the text of an output goes: straight into its file, or into the chunks of a formatting
// thread (FormattingThreads), which the writer then puts into the file.
class TextOut {
 public:
  virtual ~TextOut() = default;
  virtual void Write(std::string_view text) = 0;
};

class FileTextOut final : public TextOut {
 public:
  explicit FileTextOut(OutputFile& file) : file_(file) {}
  void Write(std::string_view text) override { file_.WriteText(text); }

 private:
  OutputFile& file_;
};

}  // namespace orbilex
