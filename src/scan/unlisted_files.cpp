/*
 * Finds the files of an area's directory that no list line names, leaving out those the run itself
 * uses. RunFiles gathers the configured paths once, while FindUnlistedFiles lists the directory,
 * strikes off what the list named and asks RunFiles about each file left. The order of the
 * remaining names is kept in the result.
 */
#include "scan/unlisted_files.h"

#include <optional>

#include "board/area_source_toml.h"
#include "dos/file_place.h"
#include "scan/directory_files.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

std::string_view LastComponent(std::string_view path) {
  // A drive's colon separates too, so C:FILES.BBS gives FILES.BBS; a path without a separator
  // comes back whole.
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

RunFiles::RunFiles(const Settings& settings, const AreaTable& areas) {
  const auto add = [&](std::string_view path) {
    if (path.empty()) return;
    paths_.emplace_back(path);
    // Both vectors grow together, since Holds uses one index for a path and its name.
    names_.push_back(UpperStr(LastComponent(path)));
  };
  add(settings.ConfigFName);
  add(settings.BannerFile);
  add(settings.AreaFromCtl);
  if (IsTomlAreasFile(settings.AreaFromCtl)) add(MaximusTomlBeside(settings.AreaFromCtl));
  for (const OutputPath& output : OutputPaths(settings)) add(output.path);
  site_directory_ = settings.HtmlDir.str();
  for (int k = 1; k <= areas.AreaCount(); ++k) add(EffectiveListPath(areas, k).str());
}

bool RunFiles::Holds(DosPaths& paths, const std::string& host_path, std::string_view name) const {
  const std::string upper = UpperStr(name);
  std::optional<FilePlace> file;
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    // Names are compared first, so that places are worked out only for paths that could match, and
    // the file's own place at most once per call.
    if (names_[i] != upper) continue;
    if (!file) file = PlaceOf(paths.host(), host_path);
    const std::optional<FilePlace> place = PlaceOfDosPath(paths, paths_[i]);
    // A path without a place, or with another one, does not end the search: a later path may have
    // the same last component.
    if (place && place->SameFile(*file)) return true;
  }
  return false;
}

bool RunFiles::IsSiteDirectory(DosPaths& paths, const std::string& host_directory) const {
  if (site_directory_.empty()) return false;
  const std::optional<FilePlace> site = PlaceOfDosPath(paths, site_directory_);
  return site && site->SameFile(PlaceOf(paths.host(), host_directory));
}

std::vector<FoundFile> FindUnlistedFiles(DosPaths& paths, std::string_view directory,
                                         std::string_view list_path,
                                         const std::vector<std::string>& named,
                                         const RunFiles& run_files) {
  std::vector<FoundFile> unlisted;
  std::string host_directory;
  // A directory that cannot be resolved or listed gives an empty result, with no error reported
  // from here.
  if (paths.ResolvePath(directory, host_directory, true) != 0) return unlisted;
  if (run_files.IsSiteDirectory(paths, host_directory)) return unlisted;
  std::vector<DirEntry> entries;
  if (paths.host().ListDirectory(host_directory, entries) != HostError::kNone) return unlisted;
  DirectoryFiles files(std::move(entries), ListNameInDirectory(paths, list_path, host_directory));
  for (const std::string& pattern : named) files.Name(pattern);
  // The host path may already end in a slash, as the root does, and then gets no second one.
  const bool separate = !host_directory.empty() && host_directory.back() != '/';
  for (const std::string& name : files.Unnamed()) {
    FoundFile found = paths.FindFile(directory, name);
    // A name that a search takes for another (trailing blanks, wildcards) is passed by.
    if (found.status != 0 || found.name != name) continue;
    if (run_files.Holds(paths, host_directory + (separate ? "/" : "") + name, name)) continue;
    unlisted.push_back(std::move(found));
  }
  return unlisted;
}

}  // namespace orbilex
