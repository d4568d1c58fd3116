#pragma once
// The process-wide key tree behind RegistryAccess, kept in one text file:
//   <folder>/registry.txt, folder = the one set by SetFolder, else $XDG_CONFIG_HOME/report2d,
//   else ~/.config/report2d.
// The file is read on first use. Every change takes a lock (flock on "registry.txt.lock"
// beside it), reads the file again when another program changed it since, applies its one
// change and replaces the file atomically (temporary file, fsync, rename), so programs writing
// different values lose nothing and a crash never leaves half a file. The store's own files are
// never followed through symbolic links.
//
// A file that cannot be parsed entirely is kept beside it as "registry.txt.damaged"
// (".damaged.1" ... when that exists) before it is first replaced, so nothing the user had is
// lost; the lines that could be read are used. Setting it aside is reported once, through the
// desktop's message manager and on the error stream. A failed write leaves the file as it was;
// LastError names the file and the system's reason.
//
// File format (UTF-8, one record per line, fields separated by tabs, "\\", "\t", "\n", "\r"
// escaped):
//   report2d-registry	1
//   K	<tree>	<part>	<part> ...        a key (its parents are listed before it)
//   I	<value name>	<decimal int>     an integer value of the key above
//   S	<value name>	<text>            a string value of the key above
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kxcore/string/AString.h"

struct stat;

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
    std::vector<AString> parts;       // as created
    std::map<AString, Value> values;  // by folded name
  };
  // Keys by folded path "tree\part\part"; a tree's root is "tree".
  using Tree = std::map<AString, Key>;

  // The message posted when a damaged file is set aside: a warning of the desktop's own
  // catalogue, with the file and the copy as its two arguments and the whole text as text 1.
  static constexpr int kMessageSeverity = 1;
  static constexpr int kMessageGroup = 1;
  static constexpr int kDamagedFileMessage = 1001;
  static constexpr int kMessageCode = 0;
  // The longest key name (one part of a key path) the store holds, in UTF-8 bytes: a key with a
  // longer part is never made, and nothing is written below it.
  static constexpr std::size_t kMaxPartBytes = 255;

  static RegistryStore& Instance();

  // Test and host settings. SetFolder takes effect at once (the tree is read from there on next
  // use); Reset forgets the folder, the cached tree, the error stream and the test switches.
  static void SetFolder(const std::string& folder);
  static void Reset();
  // Drops the cached tree so the next access reads the file again.
  static void Reload();
  // Makes every later store fail, as a full disk would; or only the stores of keys at or below
  // keyPath of the tree (an empty path: none).
  static void SetFailWrites(bool fail);
  static void SetFailWritesBelow(int tree, const AString& keyPath);
  // Keeps the tree in memory only, starting empty: no file is read or written. For tests that
  // do not look at the disk (a store on disk costs a synchronous file replacement per change).
  static void SetMemoryOnly(bool memoryOnly);
  // Where problems with the file are reported besides the message manager (std::cerr unless
  // set; null: nowhere).
  static void SetErrorStream(std::ostream* err);
  static std::string FilePath();
  // Why the last change could not be stored (the file and the system's reason); empty after a
  // change that was stored.
  static const std::string& LastError();

  // Read access to the tree as last read or written by this process.
  const Tree& Get();
  // Runs the change on a copy of the current tree and stores it; keeps the old tree when the
  // change declines (returns false) or storing fails. foldedKey is the key it changes.
  bool Change(const AString& foldedKey, const std::function<bool(Tree&)>& change);

  static AString FoldedPath(int tree, const std::vector<AString>& parts);
  static std::vector<AString> SplitPath(const AString& path);
  // Adds the key and its parents when missing; false when a part is empty or too long.
  static bool EnsureKey(Tree& t, int tree, const std::vector<AString>& parts);
  static void EraseSubtree(Tree& t, const AString& foldedPath);
  static std::vector<AString> ChildNames(const Tree& t, const AString& foldedPath);

 private:
  // What identifies one version of the file.
  struct Stamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  static Stamp StampOf(const struct stat& st);
  std::string Folder() const;
  void Load();                  // from the folder, without a lock
  void LoadFrom(int folderFd);  // sets m_tree, m_stamp and m_damaged
  bool Store(int folderFd, const Tree& t);
  bool SetAside(int folderFd);
  void ReportDamaged(const std::string& file, const std::string& kept) const;
  bool Fail(const std::string& what, int error);

  std::optional<Tree> m_tree;
  Stamp m_stamp;
  std::string m_folder;
  bool m_failWrites = false;
  AString m_failBelow;  // folded key path; empty: none
  bool m_memoryOnly = false;
  bool m_damaged = false;
  std::string m_lastError;
  std::ostream* m_err = nullptr;
  bool m_errSet = false;
};
