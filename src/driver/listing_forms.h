#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"
#include "scan/listing_sink.h"

namespace orbilex {

class Dos;
class FormattingThreads;
class SiteDirectory;
class SiteWriter;

// The forms of the listing beside ALLFILES.BBS that the configuration asks for (UTF8FNAME,
// HTMLFNAME, JSONFNAME, and the web site of HTMLDIR), each in its own file or files, fed by the
// listing's own scan. They are created after the listing, so that the listing's rename stays the
// first and the commit point.
class ListingForms {
 public:
  ListingForms(Dos& dos, const Settings& settings, const AreaTable& areas);
  ~ListingForms();
  ListingForms(const ListingForms&) = delete;
  ListingForms& operator=(const ListingForms&) = delete;

  // Ends the run with status 1, before any file is made, when two outputs, the listing and the
  // new-files listing among them, name the same file ("Two outputs name the same file : <path>")
  // or an output names one of the run's inputs ("An output names an input of the run : <path>");
  // also when HTMLFILEURL is no URL a page may link to, or HTMLDIR cannot hold the site
  // (SiteDirectory::Check).
  void CheckDistinct();
  // Makes each file (registered for the commit) and adds its writer to outputs. The UTF-8
  // listing has none: it is made of listing's bytes (OutputFile::CopyInto), listing being
  // created and empty.
  void Create(OutputFile& listing, ListingSinks& outputs);
  // After the banner: the UTF-8 listing goes on like the listing (cut by the listing's 0x1A
  // rule); a file that cannot be written is reported and ends the run, as for the listing.
  void OpenAfterBanner();
  // The files complete, ready for the commit.
  void Close();
  // One console line each, once the commit has put them in place.
  void NameOutputs();
  // After the commit: the files of the earlier web site that the new one no longer has go.
  void RemoveStale();

 public:
  struct Output;

 private:
  Dos& dos_;
  const Settings& settings_;
  const AreaTable& areas_;
  std::vector<std::unique_ptr<Output>> outputs_;
  // The page's and the document's threads, when the run has threads to spare; made after the
  // files they write, so that they end before them.
  std::unique_ptr<FormattingThreads> formatting_;
  std::unique_ptr<SiteDirectory> site_;
  std::unique_ptr<SiteWriter> site_writer_;
};

}  // namespace orbilex
