#include "board/run_inputs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "board/area_source_toml.h"
#include "board/configuration.h"
#include "dos/dos.h"

namespace orbilex {
namespace {

// Areas per thread below which more threads are not worth starting.
constexpr int kAreasPerThread = 64;

// The places of the areas' lists, by area number - 1. Threads take the areas one by one, each
// with its own DOS paths; an area a helper could not finish (memory that ran out there) is left
// to the calling thread, so that threads never fail what one thread finishes.
class ListPlaces {
 public:
  ListPlaces(Dos& dos, const AreaTable& areas, int threads)
      : dos_(dos),
        areas_(areas),
        places_(static_cast<std::size_t>(areas.AreaCount())),
        done_(places_.size()) {
    const int helpers = std::min(threads, areas.AreaCount() / kAreasPerThread) - 1;
    try {
      for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
  }

  std::vector<std::optional<FilePlace>> Take() {
    while (true) {
      const int k = next_.fetch_add(1) + 1;
      if (k > areas_.AreaCount()) break;
      Place(dos_.paths(), k);
    }
    for (std::thread& helper : helpers_) helper.join();
    if (failure_) std::rethrow_exception(failure_);
    for (int k = 1; k <= areas_.AreaCount(); ++k) {
      if (!done_[static_cast<std::size_t>(k - 1)]) Place(dos_.paths(), k);
    }
    return std::move(places_);
  }

 private:
  void Place(DosPaths& paths, int k) {
    const auto at = static_cast<std::size_t>(k - 1);
    const std::string path(EffectiveListPath(areas_, k).str());
    if (!path.empty()) places_[at] = PlaceOfDosPath(paths, path);
    done_[at] = 1;
  }

  void Help() {
    dos_.host().BlockBreaks();
    try {
      Dos own(dos_.host());
      while (true) {
        const int k = next_.fetch_add(1) + 1;
        if (k > areas_.AreaCount()) break;
        Place(own.paths(), k);
      }
    } catch (const std::bad_alloc&) {
      // The area it was at stays not done.
    } catch (...) {
      const std::lock_guard lock(failure_mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }

  Dos& dos_;
  const AreaTable& areas_;
  std::vector<std::optional<FilePlace>> places_;  // each written by the one thread at it
  std::vector<char> done_;
  std::atomic<int> next_{0};  // the areas taken so far
  std::mutex failure_mutex_;  // guards failure_ while helpers run
  std::exception_ptr failure_;
  std::vector<std::thread> helpers_;
};

}  // namespace

std::vector<RunInput> RunInputs(Dos& dos, const Settings& settings, const AreaTable& areas,
                                int threads) {
  std::vector<RunInput> inputs;
  const auto add = [&](RunInput::Kind kind, int area, std::string_view path) {
    if (path.empty()) return;
    if (std::optional<FilePlace> place = PlaceOfDosPath(dos.paths(), path)) {
      inputs.push_back({kind, area, std::string(path), std::move(*place)});
    }
  };
  add(RunInput::Kind::kConfiguration, 0, settings.ConfigFName);
  add(RunInput::Kind::kBanner, 0, settings.BannerFile);
  add(RunInput::Kind::kControlFile, 0, settings.AreaFromCtl);
  if (IsTomlAreasFile(settings.AreaFromCtl)) {
    add(RunInput::Kind::kMaximusToml, 0, MaximusTomlBeside(settings.AreaFromCtl));
  }
  std::vector<std::optional<FilePlace>> places = ListPlaces(dos, areas, threads).Take();
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    if (std::optional<FilePlace>& place = places[static_cast<std::size_t>(k - 1)]) {
      inputs.push_back(
          {RunInput::Kind::kList, k, std::string(EffectiveListPath(areas, k).str()), *place});
    }
  }
  return inputs;
}

}  // namespace orbilex
