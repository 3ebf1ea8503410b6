#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dos/file_place.h"
#include "dos/text_file.h"
#include "outputs/site/site_files.h"

namespace orbilex {

class Dos;

// The site's directory (HTMLDIR) as the run writes it. Every file goes to a temporary file of
// its own there, synced as soon as it is complete (so that hundreds of pages hold no open file
// and no buffer), and is renamed over its name by the run's commit, after the listing's. The
// directory keeps a manifest, ".orbilex-site", of the files the site wrote: once the new files
// are in place, a file the earlier manifest names and the new site no longer has is removed;
// nothing else in the directory is touched.
class SiteDirectory final : public SiteFiles {
 public:
  // The name of the manifest in the directory.
  static constexpr std::string_view kManifest = ".orbilex-site";

  // Whether directory can hold the site, before anything is made: it is a directory, or it is
  // missing and its parent exists (it is then made). A file of that name ends the run with
  // status 1 ("Error : HTMLDIR names a file, not a directory : <path>"), a missing parent with
  // "Fatal error 3 : cannot create -> <path>".
  static void Check(Dos& dos, std::string_view directory);

  SiteDirectory(Dos& dos, std::string_view directory);
  ~SiteDirectory() override;

  // Makes the directory when it is missing and reads the earlier manifest.
  void Open();
  // The files of an existing directory that the site would write over though no earlier site
  // wrote them (a site's name there that the manifest does not name), in name order; for the
  // check, which makes nothing.
  std::vector<std::string> ForeignFilesOfSiteNames();
  void Write(std::string_view name, std::string_view content) override;
  // Writes the manifest: the last file of the site.
  void Close();
  // After the commit: removes what the earlier site had and this one has not.
  void RemoveStale();

  const std::string& name() const { return directory_; }

 private:
  std::string PathOf(std::string_view name) const;
  void ReadManifest();

  Dos& dos_;
  std::string directory_;  // as configured
  std::string host_directory_;
  std::vector<std::unique_ptr<OutputFile>> files_;
  std::set<std::string, std::less<>> written_;
  std::vector<std::string> earlier_;  // the names the earlier manifest gave
};

// Whether a name is one the site may have written (and so one a manifest may name): plain
// lower-case names of the site's own kinds, never a path.
bool IsSiteFileName(std::string_view name);

// Whether the site itself writes a file of that name (a manifest may name more, of older sites).
bool IsNameTheSiteWrites(std::string_view name);

// Whether a file at `file` would meet the site in the directory at `site`: it lies there under a
// name the site writes, or the manifest's (letter case aside, as DOS names go). Another output
// there would be overwritten by a page, or removed as a stale one by a later run.
bool MeetsSite(const FilePlace& site, const FilePlace& file);

}  // namespace orbilex
