#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "archive/archive_limits.h"
#include "archive/archive_member.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kNoErrno = -1;  // the failure is the source's own, not a system call's

// How many bytes a source that has given read bytes may give next into a block of block bytes:
// 0 once it has given kMaxArchiveBytes, with the reading's error set on a.
std::size_t NextAsk(archive* a, std::uint64_t read, std::size_t block) {
  if (read >= kMaxArchiveBytes) {
    archive_set_error(a, kNoErrno, "read bound reached");
    return 0;
  }
  return static_cast<std::size_t>(std::min<std::uint64_t>(block, kMaxArchiveBytes - read));
}

// The archive's bytes as libarchive asks for them, read through the host and counted against
// kMaxArchiveBytes; seeks move the host's reading, as the 7-Zip and zip indexes at the end need.
class HostSource {
 public:
  HostSource(Host& host, FileHandle handle, std::uint64_t size)
      : host_(host), handle_(handle), size_(size) {}

  static la_ssize_t Read(archive* a, void* self, const void** buffer) {
    auto& source = *static_cast<HostSource*>(self);
    *buffer = source.block_.data();
    const std::size_t ask = NextAsk(a, source.read_, source.block_.size());
    if (ask == 0) return ARCHIVE_FATAL;
    std::size_t got = 0;
    if (source.host_.Read(source.handle_, source.block_.data(), ask, got) != HostError::kNone) {
      archive_set_error(a, kNoErrno, "read failed");
      return ARCHIVE_FATAL;
    }
    source.read_ += got;
    source.position_ += got;
    return static_cast<la_ssize_t>(got);
  }

  static la_int64_t Seek(archive*, void* self, la_int64_t offset, int whence) {
    auto& source = *static_cast<HostSource*>(self);
    const auto base = static_cast<la_int64_t>(whence == SEEK_END   ? source.size_
                                              : whence == SEEK_CUR ? source.position_
                                                                   : 0);
    const la_int64_t target = base + offset;
    if (target < 0 || static_cast<std::uint64_t>(target) > source.size_) return ARCHIVE_FATAL;
    if (source.host_.Seek(source.handle_, static_cast<std::uint64_t>(target)) != HostError::kNone) {
      return ARCHIVE_FATAL;
    }
    source.position_ = static_cast<std::uint64_t>(target);
    return target;
  }

 private:
  Host& host_;
  FileHandle handle_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
  std::uint64_t read_ = 0;
  std::array<char, 64 * 1024> block_{};
};

// The bytes a decompressor gives (its one raw entry: the whole decompressed stream) as a
// second reader asks for them, counted against kMaxArchiveBytes as a file's own bytes are: an
// upload that inflates without end stops as early as a large one, and its member headers are
// bounded as any archive's.
class InflatedSource {
 public:
  explicit InflatedSource(archive* decompressor) : decompressor_(decompressor) {}

  static la_ssize_t Read(archive* a, void* self, const void** buffer) {
    auto& source = *static_cast<InflatedSource*>(self);
    *buffer = source.block_.data();
    const std::size_t ask = NextAsk(a, source.read_, source.block_.size());
    if (ask == 0) return ARCHIVE_FATAL;
    const la_ssize_t got = archive_read_data(source.decompressor_, source.block_.data(), ask);
    if (got < 0) {
      archive_set_error(a, kNoErrno, "decompression failed");
      return ARCHIVE_FATAL;
    }
    source.read_ += static_cast<std::uint64_t>(got);
    return got;
  }

 private:
  archive* decompressor_;
  std::uint64_t read_ = 0;
  std::array<char, 64 * 1024> block_{};
};

struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// The formats read, each one by one: never mtree (its entries name host files, whose contents
// it would read), raw or empty (any file would be one).
ArchivePtr NewReader() {
  ArchivePtr reader(archive_read_new());
  if (!reader) return reader;
  archive* a = reader.get();
  for (auto* support : {archive_read_support_format_zip, archive_read_support_format_7zip,
                        archive_read_support_format_rar, archive_read_support_format_rar5,
                        archive_read_support_format_lha, archive_read_support_format_cab,
                        archive_read_support_format_tar, archive_read_support_format_iso9660}) {
    if (support(a) != ARCHIVE_OK) return {};
  }
  return reader;
}

// A reader of gzip, bzip2 and xz streams (a .TGZ, .TAR.GZ, .TAR.BZ2, .TAR.XZ upload), each
// only where this libarchive decompresses it itself, never through an outside program; the
// decompressed stream is its one raw entry. None where it can decompress nothing.
ArchivePtr NewDecompressor() {
  struct Filter {
    const char* (*library)();  // the library's version; none when it is not linked
    int (*support)(archive*);
  };
  constexpr Filter kFilters[] = {{archive_zlib_version, archive_read_support_filter_gzip},
                                 {archive_bzlib_version, archive_read_support_filter_bzip2},
                                 {archive_liblzma_version, archive_read_support_filter_xz}};
  ArchivePtr reader(archive_read_new());
  if (!reader) return reader;
  bool any = false;
  for (const Filter& filter : kFilters) {
    if (filter.library() == nullptr) continue;
    if (filter.support(reader.get()) != ARCHIVE_OK) return {};
    any = true;
  }
  if (!any || archive_read_support_format_raw(reader.get()) != ARCHIVE_OK) return {};
  return reader;
}

// Which description member an entry's name is: 2 for FILE_ID.DIZ, 1 for DESC.SDI, 0 for
// neither or one in a folder.
int DescriptionRank(std::string_view name) {
  while (name.substr(0, 2) == "./" || name.substr(0, 2) == ".\\") name.remove_prefix(2);
  if (name.find_first_of("/\\") != std::string_view::npos) return 0;
  const std::string upper = UpperStr(name);
  if (upper == "FILE_ID.DIZ") return 2;
  if (upper == "DESC.SDI") return 1;
  return 0;
}

// The current entry's data, none when it cannot be read or is longer than the bound.
std::optional<std::string> ReadMember(archive* a, archive_entry* entry) {
  if (archive_entry_size_is_set(entry) &&
      archive_entry_size(entry) > static_cast<la_int64_t>(kMaxDescriptionMember)) {
    return {};
  }
  if (archive_entry_is_encrypted(entry)) return {};
  std::string data;
  std::array<char, 4096> block{};
  while (true) {
    const la_ssize_t n = archive_read_data(a, block.data(), block.size());
    if (n < 0) return {};
    if (n == 0) return data;
    if (data.size() + static_cast<std::size_t>(n) > kMaxDescriptionMember) return {};
    data.append(block.data(), static_cast<std::size_t>(n));
  }
}

std::optional<std::string> FindDescription(archive* a) {
  std::optional<std::string> fallback;  // DESC.SDI, when no FILE_ID.DIZ follows
  archive_entry* entry = nullptr;
  for (int members = 0; members < kMaxArchiveMembers; ++members) {
    const int status = archive_read_next_header(a, &entry);
    if (status == ARCHIVE_EOF) return fallback;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) return {};
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr || archive_entry_filetype(entry) != AE_IFREG ||
        archive_entry_hardlink(entry) != nullptr) {
      continue;
    }
    const int rank = DescriptionRank(name);
    if (rank == 0 || (rank == 1 && fallback)) continue;
    std::optional<std::string> data = ReadMember(a, entry);
    if (!data) return {};
    if (rank == 2) return data;
    fallback = std::move(data);
  }
  return {};
}

// The description of a compressed tar, opened as decompressor's stream. A stream that no
// filter decompresses (the raw entry of any file) or that holds no tar gives none.
std::optional<std::string> FindCompressedDescription(archive* decompressor) {
  archive_entry* entry = nullptr;
  if (archive_filter_count(decompressor) < 2 ||
      archive_read_next_header(decompressor, &entry) != ARCHIVE_OK) {
    return {};
  }
  InflatedSource source(decompressor);
  ArchivePtr tar(archive_read_new());
  if (!tar || archive_read_support_format_tar(tar.get()) != ARCHIVE_OK ||
      archive_read_open(tar.get(), &source, nullptr, InflatedSource::Read, nullptr) != ARCHIVE_OK) {
    return {};
  }
  return FindDescription(tar.get());
}

// What one reader made of the file: whether it took it for one of its formats, and the
// description found there.
struct Reading {
  bool opened = false;
  std::optional<std::string> description;
};

// The file read from its start by the reader make gives, the description found by find.
Reading ReadWith(Host& host, FileHandle handle, std::uint64_t size, bool rewind,
                 ArchivePtr (*make)(), std::optional<std::string> (*find)(archive*)) {
  if (rewind && host.Seek(handle, 0) != HostError::kNone) return {};
  HostSource source(host, handle, size);
  const ArchivePtr reader = make();  // freed before the source it reads
  if (!reader) return {};
  archive* a = reader.get();
  archive_read_set_seek_callback(a, HostSource::Seek);
  if (archive_read_open(a, &source, nullptr, HostSource::Read, nullptr) != ARCHIVE_OK) return {};
  return {true, find(a)};
}

}  // namespace

bool ArchivesReadable() { return true; }

std::optional<std::string> ReadDescriptionMember(Host& host, const std::string& host_path) {
  const PathInfo info = host.Stat(host_path);
  if (info.error != HostError::kNone || info.kind != EntryKind::kRegular) return {};
  FileHandle handle = 0;
  if (host.OpenRead(host_path, handle) != HostError::kNone) return {};
  Reading reading = ReadWith(host, handle, info.size, false, NewReader, FindDescription);
  // A compressed tar is none of the formats: it is read again through a decompressor.
  if (!reading.opened) {
    reading = ReadWith(host, handle, info.size, true, NewDecompressor, FindCompressedDescription);
  }
  host.Close(handle);
  return reading.description;
}

}  // namespace orbilex
