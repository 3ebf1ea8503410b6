#include "ahead/budget_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ahead/area_pool.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "dos/dir_index.h"
#include "host/forwarding_host.h"
#include "host/host-fake.h"

namespace orbilex {
namespace {

// Counts the bounded listings: a helper's, with the room asked for first.
class CountingHost final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  HostError ListDirectoryUpTo(const std::string& path, std::size_t most,
                              std::vector<DirEntry>& entries, bool& more,
                              DirExtent& extent) override {
    ++bounded;
    return Host::ListDirectoryUpTo(path, most, entries, more, extent);
  }
  int bounded = 0;
};

// A directory larger than the first room is counted to its end and read again with the room it
// takes, twice at most; once indexed, its room is what the index holds, and the helper's end
// frees it.
TEST(BudgetHostTest, ADirectoryIsListedTwiceAtMostAndHoldsWhatItsIndexHolds) {
  for (const int files : {10, 1000, 5000, 20000}) {
    FakeHost fake;
    for (int i = 0; i < files; ++i) fake.AddSizedFile("/area/FILE" + std::to_string(i) + ".ZIP", 1);
    CountingHost counting(fake);
    const Settings settings;
    const AreaTable areas;
    AreaPool pool(counting, settings, areas, 0);
    const std::size_t ahead = pool.ahead_budget();
    const auto fits = [&](std::size_t bytes) {
      if (pool.ReserveListing(2, bytes, true) != AreaPool::Room::kGranted) return false;
      pool.Release(bytes);
      return true;
    };
    {
      BudgetHost host(counting, pool, 2, false);  // an area ahead of the one being written
      std::vector<DirEntry> entries;
      ASSERT_EQ(host.ListDirectory("/area", entries), HostError::kNone);
      EXPECT_EQ(entries.size(), static_cast<std::size_t>(files));
      EXPECT_EQ(counting.bounded, files * BudgetHost::kEntryBytes <= BudgetHost::kFirstRoom ? 1 : 2)
          << files;
      const DirIndex index("/area", std::move(entries));
      host.ListingIndexed(index.Footprint());
      EXPECT_TRUE(fits(ahead - index.Footprint())) << files;
      EXPECT_FALSE(fits(ahead - index.Footprint() + 1)) << files;
    }
    EXPECT_TRUE(fits(ahead)) << files;
  }
}

}  // namespace
}  // namespace orbilex
