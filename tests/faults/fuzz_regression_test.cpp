// SPDX-License-Identifier: MIT
// What fuzzing found, each pinned by the smallest case that shows it. The inputs themselves lie
// in tests/fuzz/corpus, which FuzzCorpusTest replays.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/settings.h"
#include "outputs/cp437/entry_layout.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

// A list line of 12 characters or fewer gives an empty description, prepared as a text without
// storage; copying it into the listing must not hand memcpy a null pointer (UndefinedBehavior
// Sanitizer reported it) and writes nothing.
TEST(FuzzRegressionTest, AnEmptyTextWithoutStorageWritesNothing) {
  ListingUnderTest listing;
  listing.out.WriteText(std::string_view());
  WriteEntry(listing.out, Settings{}, "A.ZIP", 7, std::string_view());
  WriteContinuation(listing.out, Settings{}, std::string_view());
  EXPECT_EQ(listing.Written(), "A.ZIP" + std::string(13, ' ') + "7 \r\n \r\n");
}

}  // namespace
}  // namespace orbilex
