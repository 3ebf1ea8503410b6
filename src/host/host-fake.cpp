/*
 * Plays the operating system from memory: files and directories are entries of nodes_, keyed by
 * normalized absolute path, and handles_ maps each open handle to a path and a position. File
 * operations that can be made to fail first pass through Fault, which counts the call and may
 * answer with a planned error, then look the path up with Walk and act on the node. Successful
 * changes such as writes, syncs and renames are passed to Note in the order they happen. The
 * shared state is guarded by one recursive mutex, so locked methods may call each other; Fault and
 * Walk take no lock and rely on their caller's.
 */
#include "host/host-fake.h"

#include <algorithm>
#include <cstring>

#include "text/cp437.h"

namespace orbilex {

// The root has to exist from the start: AddDirectory stops its recursion there, and Walk finds "/"
// only as a node.
FakeHost::FakeHost() { nodes_["/"].kind = EntryKind::kDirectory; }

// Gives the one spelling used as a key everywhere. Empty parts and "." vanish, ".." drops the part
// before it and has no effect at the root, and a relative path is taken from the root:
// "srv//bbs/./x/../y" becomes "/srv/bbs/y", and an empty path becomes "/".
std::string FakeHost::Normalize(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Runs one step past the last character, so that the final part, which has no slash after it, is
  // handled too.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      const std::string part = path.substr(start, i - start);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      start = i + 1;
    }
  }
  std::string out;
  for (const auto& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

void FakeHost::AddDirectory(const std::string& path) {
  const Lock lock(mutex_);
  const std::string norm = Normalize(path);
  // Creates the ancestors first, since Walk refuses a path with a gap. For "/a" the parent is the
  // empty string, which normalizes to "/" and ends the recursion.
  if (norm != "/") AddDirectory(norm.substr(0, norm.find_last_of('/')));
  nodes_[norm].kind = EntryKind::kDirectory;
}

void FakeHost::AddFile(const std::string& path, std::string contents) {
  const Lock lock(mutex_);
  const std::string norm = Normalize(path);
  AddDirectory(norm.substr(0, norm.find_last_of('/')));
  // Replaces the whole node, so an earlier modification time or declared size at this path is
  // lost. With no declared size, the length is that of the contents.
  nodes_[norm] = Node{EntryKind::kRegular, std::move(contents), std::nullopt};
}

// Gives a file a length without storing its bytes, so huge files cost no memory; Read supplies
// zeros for it and Contents returns an empty string.
void FakeHost::AddSizedFile(const std::string& path, std::uint64_t size) {
  const Lock lock(mutex_);
  const std::string norm = Normalize(path);
  AddDirectory(norm.substr(0, norm.find_last_of('/')));
  nodes_[norm] = Node{EntryKind::kRegular, {}, size};
}

// Adds an entry that is neither file nor directory. It shows up in ListDirectory, but OpenRead and
// Stat both answer kLoop for it.
void FakeHost::AddOther(const std::string& path) {
  const Lock lock(mutex_);
  const std::string norm = Normalize(path);
  AddDirectory(norm.substr(0, norm.find_last_of('/')));
  nodes_[norm] = Node{EntryKind::kOther, {}, 0};
}

// Affects only the answer of Writable; Write, CreateTemp and Replace do not consult this set.
void FakeHost::SetReadOnly(const std::string& path) {
  const Lock lock(mutex_);
  read_only_.insert(Normalize(path));
}

void FakeHost::SetModified(const std::string& path, std::int64_t seconds) {
  const Lock lock(mutex_);
  // The node has to exist already: at() throws std::out_of_range for an unknown path.
  nodes_.at(Normalize(path)).modified = seconds;
}

bool FakeHost::Exists(const std::string& path) const {
  const Lock lock(mutex_);
  return nodes_.count(Normalize(path)) > 0;
}

std::string FakeHost::Contents(const std::string& path) const {
  const Lock lock(mutex_);
  const auto it = nodes_.find(Normalize(path));
  return it == nodes_.end() ? std::string() : it->second.contents;
}

std::vector<std::string> FakeHost::Names(const std::string& directory) const {
  const Lock lock(mutex_);
  std::vector<std::string> names;
  std::vector<DirEntry> entries;
  // ListDirectory is not const because it counts calls. This call is therefore counted as well and
  // can use up a planned fault; on an error the result is an empty list.
  const_cast<FakeHost*>(this)->ListDirectory(directory, entries);
  for (auto& e : entries) names.push_back(e.name);
  return names;
}

void FakeHost::SetEnvironment(const std::string& name, const std::string& value) {
  const Lock lock(mutex_);
  environment_[name] = value;
}

// Plans a single failure, counted from now over all paths: after 3 calls of op, nth 1 makes the
// 4th fail. Fault removes the entry once it has been used.
void FakeHost::FailOn(Op op, int nth, HostError error) {
  const Lock lock(mutex_);
  faults_[op][calls_[op] + nth] = error;
}

// Plans a lasting failure for one path, from the nth call on; a second plan for the same op and
// path replaces the first. An empty path is kept as it is, because console writes and unknown
// handles are counted under that key, while Normalize would turn it into "/".
void FakeHost::FailFrom(Op op, const std::string& path, int nth, HostError error) {
  const Lock lock(mutex_);
  const std::string norm = path.empty() ? path : Normalize(path);
  // Operations on an open file are counted per handle, so nth starts afresh with each opening. The
  // others count per path, and the calls already made are added: after 3 calls, nth 2 gives 5, so
  // the 4th still succeeds.
  const bool on_open_file = op == Op::kRead || op == Op::kSeek || op == Op::kWrite ||
                            op == Op::kTruncate || op == Op::kClose || op == Op::kSync;
  standing_[op][norm] = Standing{(on_open_file ? 0 : path_calls_[op][norm]) + nth, error};
}

int FakeHost::Calls(Op op) const {
  const Lock lock(mutex_);
  const auto it = calls_.find(op);
  return it == calls_.end() ? 0 : it->second;
}

int FakeHost::Calls(Op op, const std::string& path) const {
  const Lock lock(mutex_);
  const auto calls = path_calls_.find(op);
  if (calls == path_calls_.end()) return 0;
  const auto it = calls->second.find(path.empty() ? path : Normalize(path));
  return it == calls->second.end() ? 0 : it->second;
}

std::map<std::string, int> FakeHost::CallsByPath(Op op) const {
  const Lock lock(mutex_);
  const auto it = path_calls_.find(op);
  return it == path_calls_.end() ? std::map<std::string, int>() : it->second;
}

// Counts the call, both for the path and overall, before deciding, so failing calls count too. The
// path must already be normalized to match the keys FailFrom stored. A call of 0 means that the
// count for the path decides; a handle's own count is passed in otherwise.
HostError FakeHost::Fault(Op op, const std::string& path, int call) {
  const int on_path = ++path_calls_[op][path];
  if (call == 0) call = on_path;
  auto& planned = faults_[op];
  // One-off faults go first and are erased when they fire. The lasting ones are looked at only
  // when none is due.
  const auto it = planned.find(++calls_[op]);
  if (it != planned.end()) {
    const HostError error = it->second;
    planned.erase(it);
    return error;
  }
  const auto& standing = standing_[op];
  const auto broken = standing.find(path);
  return broken != standing.end() && call >= broken->second.from ? broken->second.error
                                                                 : HostError::kNone;
}

// An unknown handle has no path, so its call is counted under the empty one. The operation itself
// then reports kOther, or in Close just the result of Fault.
HostError FakeHost::Fault(Op op, FileHandle handle) {
  const auto it = handles_.find(handle);
  if (it == handles_.end()) return Fault(op, std::string());
  return Fault(op, it->second.path, ++it->second.calls[op]);
}

// Checks the ancestors from the top down, for "/a/b/c" first "/a" and then "/a/b": a gap gives
// kNotFound, a file in the way kNotDirectory. Links are not followed, and node is set only on
// success.
HostError FakeHost::Walk(const std::string& path, Node*& node) {
  const std::string norm = Normalize(path);
  std::size_t slash = 0;
  while ((slash = norm.find('/', slash + 1)) != std::string::npos) {
    const auto it = nodes_.find(norm.substr(0, slash));
    if (it == nodes_.end()) return HostError::kNotFound;
    if (it->second.kind != EntryKind::kDirectory) return HostError::kNotDirectory;
  }
  const auto it = nodes_.find(norm);
  if (it == nodes_.end()) return HostError::kNotFound;
  node = &it->second;
  return HostError::kNone;
}

HostError FakeHost::OpenRead(const std::string& path, FileHandle& handle) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kOpenRead, Normalize(path)); e != HostError::kNone) return e;
  Node* node = nullptr;
  if (const HostError e = Walk(path, node); e != HostError::kNone) return e;
  if (node->kind == EntryKind::kDirectory) return HostError::kIsDirectory;
  if (node->kind == EntryKind::kOther) return HostError::kLoop;
  handle = next_handle_++;
  // The handle stores the path and not the node, so later reads and writes look up whatever is at
  // that path by then.
  handles_[handle] = Handle{Normalize(path), 0, {}};
  return HostError::kNone;
}

HostError FakeHost::CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kCreateTemp, Normalize(dir)); e != HostError::kNone) return e;
  Node* node = nullptr;
  if (const HostError e = Walk(dir, node); e != HostError::kNone) return e;
  if (node->kind != EntryKind::kDirectory) return HostError::kNotDirectory;
  // The counter only grows, so no two temporary names from this host are alike, even after a
  // Remove.
  path = Normalize(dir + "/.orbilex-" + std::to_string(++temp_counter_));
  nodes_[path] = Node{};
  handle = next_handle_++;
  handles_[handle] = Handle{path, 0, {}};
  return HostError::kNone;
}

HostError FakeHost::Read(FileHandle handle, char* buffer, std::size_t capacity, std::size_t& got) {
  const Lock lock(mutex_);
  got = 0;
  if (const HostError e = Fault(Op::kRead, handle); e != HostError::kNone) return e;
  auto h = handles_.find(handle);
  if (h == handles_.end()) return HostError::kOther;
  const Node& node = nodes_[h->second.path];
  const std::uint64_t length = node.size ? *node.size : node.contents.size();
  // The end of the file is success with got at 0. This test also covers a position beyond the end,
  // where the subtraction below would wrap around: with 10 bytes, position 8 and capacity 64, got
  // is 2.
  if (h->second.position >= length) return HostError::kNone;
  got = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, length - h->second.position));
  if (node.size) {
    std::memset(buffer, 0, got);
  } else {
    std::memcpy(buffer, node.contents.data() + h->second.position, got);
  }
  h->second.position += got;
  return HostError::kNone;
}

HostError FakeHost::Seek(FileHandle handle, std::uint64_t offset) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kSeek, handle); e != HostError::kNone) return e;
  auto h = handles_.find(handle);
  if (h == handles_.end()) return HostError::kOther;
  // The position is not checked against the length: past the end, Read gets nothing and Write
  // fills the gap with zero bytes.
  h->second.position = offset;
  return HostError::kNone;
}

HostError FakeHost::Write(FileHandle handle, const char* data, std::size_t length) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kWrite, handle); e != HostError::kNone) return e;
  auto h = handles_.find(handle);
  if (h == handles_.end()) return HostError::kOther;
  Note("write", h->second.path);
  std::string& contents = nodes_[h->second.path].contents;
  // Cuts the file at the position, or pads it up to there, before appending, so a write always
  // leaves its own last byte as the end of the file: "abcdef" at position 2 with "XY" becomes
  // "abXY".
  contents.resize(static_cast<std::size_t>(h->second.position));
  contents.append(data, length);
  h->second.position += length;
  return HostError::kNone;
}

HostError FakeHost::Truncate(FileHandle handle, std::uint64_t length) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kTruncate, handle); e != HostError::kNone) return e;
  auto h = handles_.find(handle);
  if (h == handles_.end()) return HostError::kOther;
  nodes_[h->second.path].contents.resize(static_cast<std::size_t>(length));
  // The position moves with the new end, so the next write carries on there.
  h->second.position = length;
  return HostError::kNone;
}

HostError FakeHost::Close(FileHandle handle) {
  const Lock lock(mutex_);
  // Fault has to come before the erase, as it finds the path and the count through the handle. The
  // handle is given up even when an error is returned.
  const HostError e = Fault(Op::kClose, handle);
  if (const auto h = handles_.find(handle); h != handles_.end()) Note("close", h->second.path);
  handles_.erase(handle);
  return e;
}

HostError FakeHost::Sync(FileHandle handle) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kSync, handle); e != HostError::kNone) return e;
  const auto h = handles_.find(handle);
  if (h == handles_.end()) return HostError::kOther;
  Note("sync", h->second.path);
  return HostError::kNone;
}

HostError FakeHost::SyncDirectory(const std::string& path) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kSyncDirectory, Normalize(path)); e != HostError::kNone)
    return e;
  Node* node = nullptr;
  if (const HostError e = Walk(path, node); e != HostError::kNone) return e;
  if (node->kind != EntryKind::kDirectory) return HostError::kNotDirectory;
  Note("sync-directory", Normalize(path));
  return HostError::kNone;
}

// Links live apart from nodes_ and only FinalPath, and Identify through it, looks at them;
// OpenRead or Stat on the link's own path does not reach the target. With followed false,
// FinalPath answers kAccess.
void FakeHost::AddLink(const std::string& path, const std::string& target, bool followed) {
  const Lock lock(mutex_);
  links_[Normalize(path)] = Normalize(target);
  if (!followed) refused_links_.insert(Normalize(path));
}

HostError FakeHost::FinalPath(const std::string& path, std::string& final) {
  const Lock lock(mutex_);
  std::string current = Normalize(path);
  // The limit of 40 hops ends a circle of links; the path reached by then is returned as a
  // success. Only the whole path is looked up, so a link among its parent directories is not
  // resolved.
  for (int hop = 0; hop < 40; ++hop) {
    const auto it = links_.find(current);
    if (it == links_.end()) break;
    if (refused_links_.count(current) != 0) {
      final = path;
      return HostError::kAccess;
    }
    current = it->second;
  }
  final = std::move(current);
  return HostError::kNone;
}

HostError FakeHost::Replace(const std::string& from, const std::string& to) {
  const Lock lock(mutex_);
  // Faults and counts go by the destination, so a failing rename is planned with the final name
  // and not the temporary one.
  if (const HostError e = Fault(Op::kReplace, Normalize(to)); e != HostError::kNone) return e;
  const auto it = nodes_.find(Normalize(from));
  if (it == nodes_.end()) return HostError::kNotFound;
  Node* target = nullptr;
  if (Walk(to, target) == HostError::kNone && target->kind == EntryKind::kDirectory) {
    return HostError::kIsDirectory;
  }
  // The node is taken out before it is stored, so renaming a path to itself keeps the contents. A
  // file already at the destination is overwritten.
  Node moved = std::move(it->second);
  nodes_.erase(it);
  nodes_[Normalize(to)] = std::move(moved);
  Note("rename", Normalize(from) + " " + Normalize(to));
  return HostError::kNone;
}

void FakeHost::Remove(const std::string& path) {
  const Lock lock(mutex_);
  nodes_.erase(Normalize(path));
}

HostError FakeHost::MakeDirectory(const std::string& path) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kMakeDirectory, Normalize(path)); e != HostError::kNone)
    return e;
  const std::string normal = Normalize(path);
  // Unlike AddDirectory, this creates one level only: an existing path of whatever kind is an
  // error, and the parent has to be there.
  if (nodes_.count(normal) != 0) return HostError::kOther;
  const std::size_t slash = normal.find_last_of('/');
  Node* parent = nullptr;
  if (const HostError e = Walk(slash == 0 ? "/" : normal.substr(0, slash), parent);
      e != HostError::kNone) {
    return e;
  }
  if (parent->kind != EntryKind::kDirectory) return HostError::kNotDirectory;
  nodes_[normal].kind = EntryKind::kDirectory;
  Note("make-directory", normal);
  return HostError::kNone;
}

// Arranges for the nth Stat of path from now to block. Calls locks the mutex again, which a
// recursive mutex allows; its result turns nth into the absolute count that Stat compares with.
void FakeHost::StallStatAndBreak(const std::string& path, int nth) {
  const Lock lock(mutex_);
  stall_path_ = Normalize(path);
  stall_stat_ = Calls(Op::kStat, stall_path_) + nth;
}

PathInfo FakeHost::Stat(const std::string& path) {
  // A unique_lock, because the wait below has to release the mutex so that other threads can go on
  // using the host.
  std::unique_lock<std::recursive_mutex> lock(mutex_);
  const std::string norm = Normalize(path);
  if (const HostError e = Fault(Op::kStat, norm); e != HostError::kNone) {
    return {e, EntryKind::kMissing, 0};
  }
  // Fault has just counted this call, so the comparison includes it. The break is requested first,
  // and the thread then sleeps until another one calls Exit; without that it never returns. It
  // plays a helper stuck in a slow call while the run is being stopped.
  if (norm == stall_path_ && path_calls_[Op::kStat][norm] == stall_stat_) {
    break_requested_ = true;
    stalling_ = true;
    released_.wait(lock, [&] { return exited_; });
    stalling_ = false;
  }
  Node* node = nullptr;
  if (const HostError e = Walk(path, node); e != HostError::kNone) {
    return {e, EntryKind::kMissing, 0};
  }
  if (node->kind == EntryKind::kOther) return {HostError::kLoop, EntryKind::kMissing, 0};
  const std::uint64_t size = node->size ? *node->size : node->contents.size();
  return {HostError::kNone, node->kind, size, node->modified};
}

std::optional<FileIdentity> FakeHost::Identify(const std::string& path) {
  const Lock lock(mutex_);
  if (Fault(Op::kIdentify, Normalize(path)) != HostError::kNone) return std::nullopt;
  Node* node = nullptr;
  std::string final;
  // The result is ignored on purpose: for a refused link, final is the path itself, and the lookup
  // below decides.
  FinalPath(path, final);
  if (Walk(final, node) != HostError::kNone) return std::nullopt;
  // The node's address serves as the identity, so a link and its target compare equal. It holds
  // only as long as the node stays in the map.
  return FileIdentity{0, reinterpret_cast<std::uintptr_t>(node)};
}

bool FakeHost::Writable(const std::string& path) {
  const Lock lock(mutex_);
  return read_only_.count(Normalize(path)) == 0;
}

HostError FakeHost::ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  const Lock lock(mutex_);
  if (const HostError e = Fault(Op::kListDirectory, Normalize(path)); e != HostError::kNone)
    return e;
  Node* node = nullptr;
  if (const HostError e = Walk(path, node); e != HostError::kNone) return e;
  if (node->kind != EntryKind::kDirectory) return HostError::kNotDirectory;
  const std::string norm = Normalize(path);
  // The trailing slash keeps "/ab" out of a listing of "/a". Keys are sorted, so everything below
  // the directory follows in one run and the loop can stop at the first key without the prefix.
  const std::string prefix = norm == "/" ? "/" : norm + "/";
  for (auto it = nodes_.lower_bound(prefix); it != nodes_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    const std::string rest = it->first.substr(prefix.size());
    // Skips the root's own key, which leaves an empty rest, and deeper entries: for "/a", "/a/b"
    // is kept and "/a/b/c" is not. Entries are appended, so what the caller's vector already holds
    // stays.
    if (rest.empty() || rest.find('/') != std::string::npos) continue;
    DirEntry entry;
    entry.name = rest;
    entry.kind = it->second.kind;
    entries.push_back(std::move(entry));
  }
  return HostError::kNone;
}

bool FakeHost::NameFromUtf8(std::string_view utf8, std::string& name) {
  // Only the conversion to the code page can fail; otherwise the UTF-8 bytes are the name.
  if (names_in_cp437_) return FromUtf8(*page_, utf8, name);
  name.assign(utf8);
  return true;
}

std::optional<std::string> FakeHost::Environment(const std::string& name) {
  const Lock lock(mutex_);
  const auto it = environment_.find(name);
  if (it == environment_.end()) return std::nullopt;
  return it->second;
}

HostError FakeHost::ErrorWrite(std::string_view bytes) {
  const Lock lock(mutex_);
  errors_.append(bytes);
  return HostError::kNone;
}

HostError FakeHost::ConsoleWrite(std::string_view bytes) {
  const Lock lock(mutex_);
  // The console has no path, so FailFrom reaches it with an empty one. A failed write leaves no
  // text and does not count towards the break.
  if (const HostError e = Fault(Op::kConsoleWrite, std::string()); e != HostError::kNone) return e;
  console_.append(bytes);
  // A negative break_after_ turns this off. With 3, the third successful write requests the break,
  // after its text has been kept.
  if (break_after_ >= 0 && ++console_writes_ >= break_after_) break_requested_ = true;
  return HostError::kNone;
}

void FakeHost::AddNetworkShare(const std::string& path) {
  const Lock lock(mutex_);
  network_shares_.push_back(Normalize(path));
}

bool FakeHost::OnNetworkShare(const std::string& path) {
  const Lock lock(mutex_);
  const std::string norm = Normalize(path);
  for (const std::string& share : network_shares_) {
    // Matches the share itself or a path below it; the added slash keeps "/net/disk2" from
    // matching the share "/net/disk".
    if (norm == share || norm.rfind(share + "/", 0) == 0) return true;
  }
  return false;
}

// Ends the run by throwing FakeExit, so the caller can catch the status and inspect this host
// afterwards. The inner block releases the mutex before the notification and the throw, so a
// stalled Stat can wake and finish.
void FakeHost::Exit(int status) {
  {
    const Lock lock(mutex_);
    exited_ = true;
    // Read before the waiting thread is woken, since Stat clears stalling_ as soon as it goes on.
    exited_while_stalled_ = stalling_;
  }
  released_.notify_all();
  throw FakeExit{status};
}

}  // namespace orbilex
