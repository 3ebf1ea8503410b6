#include "board/run_inputs.h"

#include <optional>
#include <string_view>

#include "board/area_source_toml.h"
#include "board/configuration.h"
#include "dos/dos.h"

namespace orbilex {

std::vector<RunInput> RunInputs(Dos& dos, const Settings& settings, const AreaTable& areas) {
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
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    add(RunInput::Kind::kList, k, EffectiveListPath(areas, k).str());
  }
  return inputs;
}

}  // namespace orbilex
