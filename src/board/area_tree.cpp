#include "board/area_tree.h"

#include <algorithm>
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

class Walker {
 public:
  Walker(Dos& dos, std::string_view root, std::string_view list_name)
      : dos_(dos), root_(root), list_name_(list_name) {}

  TreeWalk Walk() {
    std::string host_root;
    if (dos_.paths().ResolvePath(root_, host_root, true) != 0) {
      walk_.unreadable.push_back(root_);
    } else {
      Visit(host_root, "");
    }
    return std::move(walk_);
  }

 private:
  std::string DosPath(const std::string& relative) const {
    if (relative.empty()) return root_;
    if (!root_.empty() && IsSeparator(root_.back())) return root_ + relative;
    return root_ + "\\" + relative;
  }

  void Visit(const std::string& host_dir, const std::string& relative) {
    const std::string path = DosPath(relative);
    std::vector<DirEntry> entries;
    if (dos_.host().ListDirectory(host_dir, entries) != HostError::kNone) {
      walk_.unreadable.push_back(path);
      return;
    }
    Level level = ReadLevel(entries, list_name_);
    if (!level.list.empty()) {
      walk_.directories.push_back({path, relative.empty() ? root_ : relative, level.list});
    }
    for (const std::string& name : level.subdirectories) {
      const std::string below = relative.empty() ? name : relative + "\\" + name;
      // Its list's path would be cut, and so would every path below it.
      if (DosPath(below).size() + 1 + list_name_.size() > kMaxText) continue;
      Visit(host_dir.back() == '/' ? host_dir + name : host_dir + "/" + name, below);
    }
  }

  Dos& dos_;
  std::string root_;
  std::string list_name_;
  TreeWalk walk_;
};

}  // namespace

TreeWalk WalkAreaTree(Dos& dos, std::string_view root, std::string_view list_name) {
  return Walker(dos, root, list_name).Walk();
}

}  // namespace orbilex
