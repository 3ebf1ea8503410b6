#pragma once

#include <optional>
#include <string>

namespace orbilex {

class AreaTable;
class Host;

// The threads that read lists and look files up: ORBILEX_THREADS when it is a number from 1 to
// kMostThreads, else one per processor core, at most kDefaultMostThreads. 1 is the one-thread
// scan, where the writer reads every list itself; it is also the count wherever less than
// 256 MiB of address space is left to the process.
inline constexpr int kMostThreads = 64;
inline constexpr int kDefaultMostThreads = 8;
int ThreadCount(Host& host);
// The same for a scan of areas: where the directory of one of them lies on a network share, the
// default is kNetworkMostThreads, as lookups there wait on the network, not on the processor.
inline constexpr int kNetworkMostThreads = 32;
int ThreadCount(Host& host, const AreaTable& areas);
// ORBILEX_THREADS's value when it is set but no such number, so that ThreadCount has passed it
// by; none when it is unset, empty or a number it takes.
std::optional<std::string> UnusableThreadCount(Host& host);

}  // namespace orbilex
