/*
 * Runs SiteDirectory against a fake host to check which files a site may create, replace or
 * remove. A run calls Open, Write for each page and Close, and the pages take their places only
 * when the outputs are committed. The manifest .orbilex-site carries the names from one run to the
 * next: it decides what is stale and which files with site names are foreign. The remaining tests
 * check the name rules that guard files belonging to others.
 */
#include "outputs/site/site_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

TEST(SiteDirectoryTest, MadeWhenMissingRefusedWhenAFileOrWithoutItsParent) {
  struct Case {
    const char* directory;
    int status;
    const char* console;
  };
  // Only the last part of the path may be missing: /out exists in every case, so /out/site passes,
  // while /nowhere/site lacks its parent and ends the run with status 3. A trailing backslash is
  // accepted as a separator.
  const Case cases[] = {
      {"/out/site", kReturned, ""},
      {"/out/site\\", kReturned, ""},
      {"/out/FILE", 1, "Error : HTMLDIR names a file, not a directory : /out/FILE\n"},
      {"/nowhere/site", 3, "\nFatal error 3 : cannot create -> /nowhere/site\n"},
  };
  for (const Case& c : cases) {
    FakeSystem system;
    system.host.AddDirectory("/out");
    system.host.AddFile("/out/FILE", "x");
    EXPECT_EQ(RunUntilExit(system.dos, [&] { SiteDirectory::Check(system.dos, c.directory); }),
              c.status)
        << c.directory;
    EXPECT_EQ(system.host.console(), c.console) << c.directory;
  }
}

TEST(SiteDirectoryTest, PagesArriveAtTheCommitAndOnlyStaleFilesOfTheManifestGo) {
  FakeSystem system;
  system.host.AddDirectory("/out/site");
  system.host.AddFile("/out/site/old.html", "old");
  system.host.AddFile("/out/site/index.html", "old index");
  system.host.AddFile("/out/site/mine.html", "the sysop's");
  system.host.AddFile("/out/keep.html", "outside");
  // Of these names only old.html may be removed. The run writes index.html again, two entries lead
  // out of the directory, and MINE.HTML is not a site name, though it would hit mine.html on a
  // host that ignores case.
  system.host.AddFile("/out/site/.orbilex-site",
                      "old.html\nindex.html\n../keep.html\n/out/keep.html\nMINE.HTML\n.hidden\n");
  OutputFile listing(system.dos);
  listing.CreateEmpty("/out/ALL.BBS");
  listing.BeginAppending("/out/ALL.BBS");
  SiteDirectory site(system.dos, "/out/site");
  site.Open();
  site.Write("index.html", "new index");
  site.Write("area-1.html", "area");
  site.Close();
  listing.CloseFile();
  // Nothing is in place before the commit.
  EXPECT_EQ(system.host.Contents("/out/site/index.html"), "old index");
  EXPECT_FALSE(system.host.Exists("/out/site/area-1.html"));
  // RemoveStale is handed to the commit instead of being called before it, so a run that stops
  // earlier still has its old pages.
  testing::CommitOutputs(system.dos, [&] { site.RemoveStale(); });
  EXPECT_EQ(system.host.Contents("/out/site/index.html"), "new index");
  EXPECT_EQ(system.host.Contents("/out/site/area-1.html"), "area");
  // The new manifest lists just this run's pages, sorted by name although index.html was written
  // first. The odd entries of the old one are not carried over.
  EXPECT_EQ(system.host.Contents("/out/site/.orbilex-site"), "area-1.html\nindex.html\n");
  EXPECT_FALSE(system.host.Exists("/out/site/old.html"));
  EXPECT_EQ(system.host.Contents("/out/site/mine.html"), "the sysop's");
  EXPECT_EQ(system.host.Contents("/out/keep.html"), "outside");
  EXPECT_EQ(system.host.OpenHandles(), 0u);
}

TEST(SiteDirectoryTest, AMissingDirectoryIsMadeAndARunThatStopsLeavesNoPage) {
  FakeSystem system;
  system.host.AddDirectory("/out");
  {
    SiteDirectory site(system.dos, "/out/site");
    site.Open();
    site.Write("index.html", "page");
    // Discarding the outputs drops the page already written and leaves no manifest either, but the
    // directory made for the site stays.
    system.dos.outputs().Discard();
  }
  EXPECT_TRUE(system.host.Exists("/out/site"));
  EXPECT_EQ(system.host.Names("/out/site"), std::vector<std::string>{});
}

TEST(SiteDirectoryTest, OnlyTheSitesOwnNamesCountAsItsFiles) {
  for (const char* name :
       {"index.html", "area-7-2.html", "new-3.html", "search-1.js", "site.css"}) {
    EXPECT_TRUE(IsSiteFileName(name)) << name;
  }
  for (const char* name : {"", ".orbilex-site", "../x.html", "a/b.html", "INDEX.HTML", "x.txt",
                           "..", "a\\b.html", "x.html\r"}) {
    EXPECT_FALSE(IsSiteFileName(name)) << name;
  }
}

TEST(SiteDirectoryTest, ForeignFilesAreTheSiteNamesThereThatNoManifestNames) {
  FakeSystem system;
  system.host.AddDirectory("/out/site");
  // The manifest has CR LF line ends here. If the CR stayed on the names, neither would match its
  // file, and index.html and area-1.html would be reported as foreign.
  system.host.AddFile("/out/site/.orbilex-site", "area-1.html\r\nindex.html\r\n");
  for (const char* name : {"index.html", "area-1.html", "site.css", "new.html", "notes.txt",
                           "MINE.HTML", "allfiles.html"}) {
    system.host.AddFile(std::string("/out/site/") + name, "x");
  }
  system.host.AddDirectory("/out/site/search-9.js");  // a directory is no file to write over
  // The result is sorted, not in the order the files were added. The files notes.txt, MINE.HTML
  // and allfiles.html are left out because the site would not write those names.
  EXPECT_EQ(SiteDirectory(system.dos, "/out/site").ForeignFilesOfSiteNames(),
            (std::vector<std::string>{"new.html", "site.css"}));
  EXPECT_EQ(SiteDirectory(system.dos, "/out/none").ForeignFilesOfSiteNames(),
            std::vector<std::string>{});
}

TEST(SiteDirectoryTest, AnotherOutputMeetsTheSiteOnlyUnderOneOfItsNamesInItsDirectory) {
  const FileIdentity site_directory{1, 7};
  const FileIdentity elsewhere{1, 8};
  FilePlace site;
  site.file = site_directory;
  struct Case {
    FileIdentity directory;
    const char* name;  // in capitals, as a place holds it
    bool meets;
  };
  // The directory is compared by identity and the name by pattern: a page number must be digits,
  // so AREA-7-2.HTML meets the site and AREA-X.HTML does not.
  for (const Case& c :
       {Case{site_directory, "INDEX.HTML", true}, Case{site_directory, "AREA-7-2.HTML", true},
        Case{site_directory, "SITE.CSS", true}, Case{site_directory, ".ORBILEX-SITE", true},
        Case{site_directory, "INDEX-2.HTML", true}, Case{site_directory, "NEW-3.HTML", true},
        Case{site_directory, "SEARCH-12.JS", true}, Case{site_directory, "ALLFILES.HTML", false},
        Case{site_directory, "AREA-X.HTML", false}, Case{site_directory, "ALLFILES.BBS", false},
        Case{site_directory, "MINE.JSON", false}, Case{elsewhere, "INDEX.HTML", false}}) {
    FilePlace file;
    file.directory = c.directory;
    file.name = c.name;
    EXPECT_EQ(MeetsSite(site, file), c.meets) << c.name;
  }
  FilePlace missing;  // a site directory not made yet holds nothing
  FilePlace file;
  file.directory = site_directory;
  file.name = "INDEX.HTML";
  EXPECT_FALSE(MeetsSite(missing, file));
}

}  // namespace
}  // namespace orbilex
