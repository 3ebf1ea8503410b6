#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilex {

class Dos;

// A directory of a tree that holds a file list, as the area it becomes.
struct TreeDirectory {
  std::string path;       // the tree's path as configured, "\" and the DOS path below it
  std::string title;      // the DOS path below the tree; the tree's path for its root
  std::string list_name;  // the file list as the directory spells it
};

// What a walk of a tree found: its directories with a file list, in pre-order (a directory
// before its subdirectories), each level in the order of the names' upper case and then their
// bytes; and the DOS paths of the directories it could not read (the tree itself when it is no
// directory), in the order met.
struct TreeWalk {
  std::vector<TreeDirectory> directories;
  std::vector<std::string> unreadable;
};

// Walks the tree at root (a DOS path) through the host. A file list is a regular file named
// list_name in any letter case. Symbolic links to directories are not followed, and names that
// begin with "." or hold a control character or a "\" are left out, as is a directory whose
// list's path would be longer than 255 characters. Up to threads threads list the directories
// (the calling one among them), each on the host; the walk is the same with any number.
TreeWalk WalkAreaTree(Dos& dos, std::string_view root, std::string_view list_name, int threads = 1);

}  // namespace orbilex
