/*
 * Puts the site's files into one directory and clears out what an earlier run left, by means of a
 * manifest. Open comes first: it resolves the directory and loads earlier_, the names the last
 * manifest gave. Write then records each finished name in written_, Close writes those names as
 * the new manifest, and RemoveStale removes the names in earlier_ that written_ lacks. Check and
 * ForeignFilesOfSiteNames look at the directory beforehand and write nothing.
 */
#include "outputs/site/site_directory.h"

#include <algorithm>
#include <regex>

#include "dos/dos.h"
#include "dos/dos_codes.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

std::string_view WithoutTrailingSeparators(std::string_view path) {
  // A separator that is the whole path or follows a drive's colon stays, since it means the root:
  // "C:\SITE\" becomes "C:\SITE", but "C:\" is kept.
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/') &&
         path[path.size() - 2] != ':') {
    path.remove_suffix(1);
  }
  return path;
}

}  // namespace

// With no separator or colon among the allowed characters, a manifest line cannot lead out of the
// directory. A leading dot is refused, so a manifest cannot name itself for removal.
bool IsSiteFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.' || name == "..") return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  }
  return name.ends_with(".html") || name.ends_with(".js") || name.ends_with(".css") ||
         name.ends_with(".svg");
}

// A name the site itself writes: its pages (index, new and area-N, numbered on from -2), the
// parts of its search and its assets. Other lower-case .html names there are the sysop's, or
// another output's (an HTMLFNAME page beside the site), and no page of the site's meets them.
bool IsNameTheSiteWrites(std::string_view name) {
  static const std::regex kNames(
      R"((index|new|area-[0-9]+)(-[0-9]+)?\.html|search-[0-9]+\.js|site\.(css|js|svg))");
  return std::regex_match(name.begin(), name.end(), kNames);
}

bool MeetsSite(const FilePlace& site, const FilePlace& file) {
  // The site's place is itself a directory, so its file part is compared with the other file's
  // directory part.
  if (!site.file || !file.directory || *site.file != *file.directory) return false;
  std::string lower(file.name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return IsNameTheSiteWrites(lower) || lower == SiteDirectory::kManifest;
}

void SiteDirectory::Check(Dos& dos, std::string_view directory) {
  std::string host_path;
  const int status = dos.paths().ResolvePath(WithoutTrailingSeparators(directory), host_path);
  if (status != 0) return dos.FatalStop(status, "cannot create", directory);
  const PathInfo info = dos.host().Stat(host_path);
  // A failed Stat passes here, as the directory may just be missing; Open makes it then.
  if (info.error == HostError::kNone && info.kind != EntryKind::kDirectory) {
    dos.console().Error("HTMLDIR names a file, not a directory : " + std::string(directory));
    dos.Halt(Stop::End(1));
  }
}

SiteDirectory::SiteDirectory(Dos& dos, std::string_view directory)
    : dos_(dos), directory_(WithoutTrailingSeparators(directory)) {}

SiteDirectory::~SiteDirectory() = default;

std::string SiteDirectory::PathOf(std::string_view name) const {
  return directory_ + "\\" + std::string(name);
}

void SiteDirectory::Open() {
  if (const int status = dos_.paths().ResolvePath(directory_, host_directory_); status != 0) {
    return dos_.FatalStop(status, "cannot create", directory_);
  }
  const PathInfo info = dos_.host().Stat(host_directory_);
  if (info.error != HostError::kNone || info.kind != EntryKind::kDirectory) {
    if (const HostError error = dos_.host().MakeDirectory(host_directory_);
        error != HostError::kNone) {
      dos_.FatalStop(DosCodeForOpen(error), "cannot create", directory_);
    }
    return;  // a new directory holds no earlier site
  }
  ReadManifest();
}

void SiteDirectory::ReadManifest() {
  InputFile manifest(dos_);
  // Without a manifest earlier_ stays empty, and RemoveStale has nothing to remove.
  if (manifest.OpenForReading(PathOf(kManifest)) != 0) return;
  while (!manifest.AtEndOfFile()) {
    const Text line = manifest.ReadLine();
    if (IsSiteFileName(line)) earlier_.emplace_back(line);
  }
  manifest.CloseFile();
}

std::vector<std::string> SiteDirectory::ForeignFilesOfSiteNames() {
  std::vector<std::string> foreign;
  std::vector<DirEntry> entries;
  if (dos_.paths().ResolvePath(directory_, host_directory_) != 0 ||
      dos_.host().ListDirectory(host_directory_, entries) != HostError::kNone) {
    return foreign;
  }
  ReadManifest();
  for (const DirEntry& entry : entries) {
    if (entry.kind != EntryKind::kDirectory && IsNameTheSiteWrites(entry.name) &&
        std::find(earlier_.begin(), earlier_.end(), entry.name) == earlier_.end()) {
      foreign.push_back(entry.name);
    }
  }
  std::sort(foreign.begin(), foreign.end());
  return foreign;
}

void SiteDirectory::Write(std::string_view name, std::string_view content) {
  if (dos_.Stopped()) return;
  // The OutputFile is kept after it is closed, as the rename over its real name comes only with
  // the run's commit.
  auto& file = *files_.emplace_back(std::make_unique<OutputFile>(dos_));
  const std::string path = PathOf(name);
  file.CreateEmpty(path);
  if (dos_.Stopped()) return;
  if (const int status = file.BeginAppending(path); status != 0) {
    return dos_.FatalStop(status, "cannot create", path);
  }
  file.WriteText(content);
  file.CloseFile();
  file.SyncToDisk();
  written_.emplace(name);
}

void SiteDirectory::Close() {
  // The text is complete before Write adds the manifest's own name to written_, so the manifest
  // does not list itself.
  std::string manifest;
  for (const std::string& name : written_) {
    manifest.append(name);
    manifest.push_back('\n');
  }
  Write(kManifest, manifest);
}

void SiteDirectory::RemoveStale() {
  // If area 7 filled three pages and now fills two, area-7-3.html is in earlier_ but not in
  // written_, and is removed.
  for (const std::string& name : earlier_) {
    if (written_.count(name) != 0) continue;
    const std::string path = host_directory_ + "/" + name;
    if (dos_.host().Stat(path).kind == EntryKind::kRegular) dos_.host().Remove(path);
  }
}

}  // namespace orbilex
