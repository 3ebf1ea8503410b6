/*
 * Passes each host operation on to a wrapped host and hands back its result, error code and output
 * arguments unchanged. A derived class overrides the operations it wants to alter and reaches the
 * wrapped host through inner(). The only state here is that reference, so open files and handles
 * belong to the wrapped host. Calls that the wrapped host makes to itself do not come back through
 * this object: FakeHost::Identify calls its own FinalPath, so an override of FinalPath in a
 * wrapper does not affect it.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace orbilex {

// A host that hands every operation to another one: the base of hosts that change a few
// operations of the real one and keep the rest.
class ForwardingHost : public Host {
 public:
  // Keeps a reference and takes no ownership: inner has to outlive this object. Since a
  // ForwardingHost is itself a Host, wrappers can be stacked.
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  // The handle filled in has a meaning only to the wrapped host. An override that gives out
  // handles of its own must also override the operations that take one, from Read to
  // DropFromCache.
  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    return inner_.OpenRead(path, handle);
  }
  // The path returned is the wrapped host's name for the file, and Replace and Remove pass paths
  // back as they get them; an override that rewrites paths has to treat them consistently.
  HostError CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) override {
    return inner_.CreateTemp(dir, handle, path);
  }
  HostError Read(FileHandle handle, char* buffer, std::size_t capacity, std::size_t& got) override {
    return inner_.Read(handle, buffer, capacity, got);
  }
  HostError Seek(FileHandle handle, std::uint64_t offset) override {
    return inner_.Seek(handle, offset);
  }
  HostError Write(FileHandle handle, const char* data, std::size_t length) override {
    return inner_.Write(handle, data, length);
  }
  HostError Truncate(FileHandle handle, std::uint64_t length) override {
    return inner_.Truncate(handle, length);
  }
  HostError Close(FileHandle handle) override { return inner_.Close(handle); }
  HostError Sync(FileHandle handle) override { return inner_.Sync(handle); }
  void StartWriteback(FileHandle handle) override { inner_.StartWriteback(handle); }
  void DropFromCache(FileHandle handle, std::uint64_t offset, std::uint64_t length) override {
    inner_.DropFromCache(handle, offset, length);
  }
  HostError SyncDirectory(const std::string& path) override { return inner_.SyncDirectory(path); }
  HostError FinalPath(const std::string& path, std::string& final) override {
    return inner_.FinalPath(path, final);
  }
  HostError Replace(const std::string& from, const std::string& to) override {
    return inner_.Replace(from, to);
  }
  void Remove(const std::string& path) override { inner_.Remove(path); }
  HostError MakeDirectory(const std::string& path) override { return inner_.MakeDirectory(path); }
  PathInfo Stat(const std::string& path) override { return inner_.Stat(path); }
  std::optional<FileIdentity> Identify(const std::string& path) override {
    return inner_.Identify(path);
  }
  bool Writable(const std::string& path) override { return inner_.Writable(path); }
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    return inner_.ListDirectory(path, entries);
  }
  void ListingIndexed(std::size_t bytes) override { inner_.ListingIndexed(bytes); }
  std::optional<std::string> Environment(const std::string& name) override {
    return inner_.Environment(name);
  }
  std::optional<std::string> DriveRoot(char letter) override { return inner_.DriveRoot(letter); }
  void UseCodePage(const CodePage& page) override { inner_.UseCodePage(page); }
  bool NameFromUtf8(std::string_view utf8, std::string& name) override {
    return inner_.NameFromUtf8(utf8, name);
  }
  std::int64_t FreeDiskSpace() override { return inner_.FreeDiskSpace(); }
  std::int64_t FreeMemory() override { return inner_.FreeMemory(); }
  bool OnNetworkShare(const std::string& path) override { return inner_.OnNetworkShare(path); }
  std::optional<std::uint64_t> AddressSpaceLeft() override { return inner_.AddressSpaceLeft(); }
  bool ConsoleIsTerminal() override { return inner_.ConsoleIsTerminal(); }
  HostError ConsoleWrite(std::string_view bytes) override { return inner_.ConsoleWrite(bytes); }
  HostError ErrorWrite(std::string_view bytes) override { return inner_.ErrorWrite(bytes); }
  std::uint64_t MonotonicMillis() override { return inner_.MonotonicMillis(); }
  std::int64_t WallClock() override { return inner_.WallClock(); }
  std::string CurrentDirectory() override { return inner_.CurrentDirectory(); }
  std::int64_t LocalOffset(std::int64_t utc) override { return inner_.LocalOffset(utc); }
  bool BreakRequested() override { return inner_.BreakRequested(); }
  void BlockBreaks() override { inner_.BlockBreaks(); }
  [[noreturn]] void Exit(int status) override {
    inner_.Exit(status);
    // Keeps the [[noreturn]] promise, since returning from such a function is undefined behaviour.
    // An inner Exit that throws, as FakeHost's does, leaves before this line.
    std::abort();  // Exit does not return
  }

 protected:
  // For overrides: inner().Read(...) reaches the wrapped host, while a plain Read(...) inside an
  // override of Read would call itself again.
  Host& inner() { return inner_; }

 private:
  Host& inner_;
};

}  // namespace orbilex
