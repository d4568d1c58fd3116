#pragma once
// The process-wide key tree behind RegistryAccess, kept in one text file:
//   <folder>/registry.txt, folder = the one set by SetFolder, else $XDG_CONFIG_HOME/report2d,
//   else ~/.config/report2d.
// The file is read on first use and rewritten after every change (temporary file + rename), so
// a crash never leaves half a file. A file that cannot be parsed entirely is kept beside it as
// "registry.txt.damaged" (".damaged.1" ... when that exists) before it is first overwritten, so
// nothing the user had is lost; the lines that could be read are used.
//
// File format (UTF-8, one record per line, fields separated by tabs, "\\", "\t", "\n", "\r"
// escaped):
//   report2d-registry	1
//   K	<tree>	<part>	<part> ...        a key (its parents are listed before it)
//   I	<value name>	<decimal int>     an integer value of the key above
//   S	<value name>	<text>            a string value of the key above
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kxcore/string/AString.h"

class RegistryStore {
 public:
  struct Value {
    AString name;  // as created
    bool isInt = false;
    int intValue = 0;
    AString text;
  };
  struct Key {
    int tree = 0;
    std::vector<AString> parts;        // as created
    std::map<AString, Value> values;   // by folded name
  };
  // Keys by folded path "tree\part\part"; a tree's root is "tree".
  using Tree = std::map<AString, Key>;

  static RegistryStore& Instance();

  // Test and host settings. SetFolder takes effect at once (the tree is read from there on next
  // use); Reset forgets the folder, the cached tree and the test switches below.
  static void SetFolder(const std::string& folder);
  static void Reset();
  // Drops the cached tree so the next access reads the file again.
  static void Reload();
  // Makes every later store fail, as a full disk would.
  static void SetFailWrites(bool fail);
  // Keeps the tree in memory only, starting empty: no file is read or written. For tests that
  // do not look at the disk (a store on disk costs a synchronous file replacement per change).
  static void SetMemoryOnly(bool memoryOnly);
  static std::string FilePath();

  // Read access to the current tree.
  const Tree& Get();
  // Runs the change on a copy and stores it; keeps the old tree when storing fails.
  template <class F>
  bool Change(F&& f) {
    Tree copy = Get();
    if (!f(copy)) return false;
    return Commit(std::move(copy));
  }

  static AString FoldedPath(int tree, const std::vector<AString>& parts);
  static std::vector<AString> SplitPath(const AString& path);
  // Adds the key and its parents when missing; false when a part is empty or too long.
  static bool EnsureKey(Tree& t, int tree, const std::vector<AString>& parts);
  static void EraseSubtree(Tree& t, const AString& foldedPath);
  static std::vector<AString> ChildNames(const Tree& t, const AString& foldedPath);

 private:
  bool Commit(Tree&& t);
  void Load();
  bool Save(const Tree& t);

  std::optional<Tree> m_tree;
  std::string m_folder;
  bool m_failWrites = false;
  bool m_memoryOnly = false;
  bool m_damaged = false;
};
