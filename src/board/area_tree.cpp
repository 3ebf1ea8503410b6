#include "board/area_tree.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "dos/dos.h"
#include "text/bounded.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

bool IsWalkable(std::string_view name) {
  if (name.empty() || name[0] == '.') return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\\'; });
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// One directory's names as the walk needs them: its subdirectories in walking order and the
// spelling of its file list (empty: none).
struct Level {
  std::vector<std::string> subdirectories;
  std::string list;
};

struct Sorted {
  std::string upper;
  std::string name;
  bool operator<(const Sorted& other) const {
    return upper != other.upper ? upper < other.upper : name < other.name;
  }
};

Level ReadLevel(std::vector<DirEntry>& entries, std::string_view list_name) {
  Level level;
  const std::string list_upper = UpperStr(list_name);
  bool exact = false;  // the spelling of list_name itself, else the first in byte order
  std::vector<Sorted> directories;
  for (DirEntry& entry : entries) {
    if (entry.kind == EntryKind::kRegular && UpperStr(entry.name) == list_upper) {
      if (entry.name == list_name) {
        exact = true;
        level.list = entry.name;
      } else if (!exact && (level.list.empty() || entry.name < level.list)) {
        level.list = entry.name;
      }
    } else if (entry.kind == EntryKind::kDirectory && !entry.link && IsWalkable(entry.name)) {
      directories.push_back({UpperStr(entry.name), std::move(entry.name)});
    }
  }
  std::sort(directories.begin(), directories.end());
  for (Sorted& d : directories) level.subdirectories.push_back(std::move(d.name));
  return level;
}

// A directory of the tree as the walk meets it. Its host path and relative path are set before
// it is handed to a thread and never change; what its listing found is written by the one thread
// that lists it, and read once every thread has ended.
struct Node {
  std::string host_dir;
  std::string relative;  // the DOS path below the tree; empty for the root
  bool unreadable = false;
  std::string list;
  std::vector<std::unique_ptr<Node>> children;  // in walking order
};

// The directories are listed by up to `threads` threads (the calling one among them), each
// taking the directory met last: with one thread that is the pre-order itself, so the host sees
// the calls in the order a walk by hand makes them. The result is put in pre-order afterwards,
// the same whichever thread listed what.
class Walker {
 public:
  Walker(Dos& dos, std::string_view root, std::string_view list_name, int threads)
      : dos_(dos), root_(root), list_name_(list_name), threads_(std::max(threads, 1)) {}

  TreeWalk Walk() {
    std::string host_root;
    if (dos_.paths().ResolvePath(root_, host_root, true) != 0) {
      walk_.unreadable.push_back(root_);
      return std::move(walk_);
    }
    Node root;
    root.host_dir = std::move(host_root);
    // The root is listed first, alone: its subdirectories tell whether threads are worth it.
    List(root);
    if (threads_ > 1 && pending_.size() > 1) StartHelpers();
    Work(true);
    for (std::thread& helper : helpers_) helper.join();
    if (failure_) std::rethrow_exception(failure_);
    Collect(root);
    return std::move(walk_);
  }

 private:
  std::string DosPath(const std::string& relative) const {
    if (relative.empty()) return root_;
    if (!root_.empty() && IsSeparator(root_.back())) return root_ + relative;
    return root_ + "\\" + relative;
  }

  // A thread that cannot be started leaves the walk to fewer.
  void StartHelpers() {
    const int helpers = std::min<int>(threads_ - 1, static_cast<int>(pending_.size()) - 1);
    try {
      helpers_.reserve(static_cast<std::size_t>(helpers));
      for (int i = 0; i < helpers; ++i) {
        helpers_.emplace_back([this] {
          dos_.host().BlockBreaks();
          Work(false);
        });
      }
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
  }

  // Lists directories until none is left to list and none is being listed. Memory that runs
  // out on a helper gives its directory back and ends the helper alone: threads never fail a
  // walk that one thread finishes. Any other failure, and one of the calling thread's, ends
  // the walk on every thread and is given to the caller.
  void Work(bool caller) {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return failure_ || !pending_.empty() || busy_ == 0; });
      if (failure_ || pending_.empty()) break;
      Node& node = *pending_.back();
      pending_.pop_back();
      ++busy_;
      lock.unlock();
      try {
        List(node);
      } catch (const std::bad_alloc&) {
        lock.lock();
        --busy_;
        if (caller) {
          failure_ = std::current_exception();
        } else {
          GiveBack(node);
        }
        break;
      } catch (...) {
        lock.lock();
        --busy_;
        failure_ = std::current_exception();
        break;
      }
      lock.lock();
      --busy_;
    }
    changed_.notify_all();
  }

  void GiveBack(Node& node) {
    try {
      pending_.push_back(&node);
    } catch (const std::bad_alloc&) {
      failure_ = std::current_exception();
    }
  }

  // Lists node's directory and hands its subdirectories to the walk, the first one on top.
  // Nothing is changed until the last step, which cannot fail: a listing given back after a
  // failure is listed anew from the start.
  void List(Node& node) {
    std::vector<DirEntry> entries;
    if (dos_.host().ListDirectory(node.host_dir, entries) != HostError::kNone) {
      node.unreadable = true;
      return;
    }
    Level level = ReadLevel(entries, list_name_);
    std::vector<std::unique_ptr<Node>> children;
    for (const std::string& name : level.subdirectories) {
      std::string relative = node.relative.empty() ? name : node.relative + "\\" + name;
      // Its list's path would be cut, and so would every path below it.
      if (DosPath(relative).size() + 1 + list_name_.size() > kMaxText) continue;
      auto child = std::make_unique<Node>();
      child->host_dir =
          node.host_dir.back() == '/' ? node.host_dir + name : node.host_dir + "/" + name;
      child->relative = std::move(relative);
      children.push_back(std::move(child));
    }
    const std::lock_guard lock(mutex_);
    pending_.reserve(pending_.size() + children.size());
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending_.push_back(it->get());
    node.list = std::move(level.list);
    node.children = std::move(children);
    if (!node.children.empty()) changed_.notify_all();
  }

  void Collect(const Node& node) {
    const std::string path = DosPath(node.relative);
    if (node.unreadable) {
      walk_.unreadable.push_back(path);
      return;
    }
    if (!node.list.empty()) {
      walk_.directories.push_back({path, node.relative.empty() ? root_ : node.relative, node.list});
    }
    for (const auto& child : node.children) Collect(*child);
  }

  Dos& dos_;
  std::string root_;
  std::string list_name_;
  int threads_;
  TreeWalk walk_;

  std::mutex mutex_;  // guards the members below
  std::condition_variable changed_;
  std::vector<Node*> pending_;  // met, not yet listed; the last one is taken first
  int busy_ = 0;                // directories being listed
  std::exception_ptr failure_;
  std::vector<std::thread> helpers_;
};

}  // namespace

TreeWalk WalkAreaTree(Dos& dos, std::string_view root, std::string_view list_name, int threads) {
  return Walker(dos, root, list_name, threads).Walk();
}

}  // namespace orbilex
