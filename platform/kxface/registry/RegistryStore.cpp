/*
 * Keeps the key tree in memory and in a text file that several programs may change. Get loads the
 * file on first use and then answers from the cache. Change takes the lock, reloads when the
 * file's stamp differs from m_stamp, runs the callback on a copy, and Store writes that copy to a
 * temporary file and renames it into place; only then does the copy become m_tree. LoadFrom notes
 * unreadable content in m_damaged, which makes the next Store call SetAside first. References from
 * Get last only until the tree is replaced.
 */
#include "kxface/registry/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxface/desktop/IDesktop.h"

namespace {

// LoadFrom compares the first line with this exactly, so another text here makes existing files
// count as damaged.
constexpr const char* kHeader = "report2d-registry\t1";
constexpr const char* kFileName = "registry.txt";
constexpr const char* kLockName = "registry.txt.lock";

// A file descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  int release() { return std::exchange(m_fd, -1); }

 private:
  int m_fd;
};

// write may take only part of the text, so the loop goes on from done; a call interrupted by a
// signal is repeated.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& text) {
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buf, static_cast<std::size_t>(n));
  }
}

// Works on single bytes: in UTF-8 the bytes of a multi-byte character are all 0x80 or above, so
// none is mistaken for a tab, backslash or line end.
std::string Escape(const AString& s) {
  std::string out;
  for (char c : s.ToUtf8()) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Undoes Escape. A backslash at the end or before any other letter is refused, and out is then
// left untouched.
bool Unescape(const std::string& s, AString& out) {
  std::string raw;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      raw += s[i];
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\':
        raw += '\\';
        break;
      case 't':
        raw += '\t';
        break;
      case 'n':
        raw += '\n';
        break;
      case 'r':
        raw += '\r';
        break;
      default:
        return false;
    }
  }
  out = AString::FromUtf8(raw);
  return true;
}

// Empty fields are kept: "S", tab, tab, "x" gives three fields, so a value with an empty name
// still reads back.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

AString Fold(const AString& s) {
  AString f = s;
  f.MakeLower();
  return f;
}

// The whole text must be a number in int's range: 2147483647 passes, while 2147483648 and "12x"
// are refused with v unchanged.
bool ParseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long x = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int>(x);
  return true;
}

// A relative XDG_CONFIG_HOME is ignored; with no HOME either, the folder is relative to the
// current directory.
std::string DefaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/report2d";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/report2d";
  return "report2d";
}

}  // namespace

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

void RegistryStore::SetFolder(const std::string& folder) {
  RegistryStore& s = Instance();
  s.m_folder = folder;
  s.m_tree.reset();
  s.m_damaged = false;
}

void RegistryStore::Reset() {
  RegistryStore& s = Instance();
  s.m_folder.clear();
  s.m_tree.reset();
  s.m_failWrites = false;
  s.m_failBelow.clear();
  s.m_memoryOnly = false;
  s.m_damaged = false;
  s.m_lastError.clear();
  s.m_err = nullptr;
  s.m_errSet = false;
}

void RegistryStore::Reload() {
  Instance().m_tree.reset();
  Instance().m_damaged = false;
}

void RegistryStore::SetFailWrites(bool fail) { Instance().m_failWrites = fail; }

void RegistryStore::SetFailWritesBelow(int tree, const AString& keyPath) {
  Instance().m_failBelow = keyPath.empty() ? AString() : FoldedPath(tree, SplitPath(keyPath));
}

void RegistryStore::SetMemoryOnly(bool memoryOnly) {
  RegistryStore& s = Instance();
  s.m_memoryOnly = memoryOnly;
  s.m_tree.reset();
  s.m_damaged = false;
}

void RegistryStore::SetErrorStream(std::ostream* err) {
  Instance().m_err = err;
  Instance().m_errSet = true;
}

std::string RegistryStore::Folder() const { return m_folder.empty() ? DefaultFolder() : m_folder; }

std::string RegistryStore::FilePath() { return Instance().Folder() + "/" + kFileName; }

const std::string& RegistryStore::LastError() { return Instance().m_lastError; }

const RegistryStore::Tree& RegistryStore::Get() {
  if (!m_tree) Load();
  return *m_tree;
}

AString RegistryStore::FoldedPath(int tree, const std::vector<AString>& parts) {
  AString p = AString::Format(L"%d", tree);
  for (const AString& part : parts) {
    p += L'\\';
    p += Fold(part);
  }
  return p;
}

std::vector<AString> RegistryStore::SplitPath(const AString& path) {
  std::vector<AString> parts;
  path.TokenizeString(L"\\", parts, false);
  return parts;
}

// Walks down from the tree's root and adds only what is missing, so existing keys keep their case
// and values. Parents added before a refused part stay in t; Change drops its copy in that case.
bool RegistryStore::EnsureKey(Tree& t, int tree, const std::vector<AString>& parts) {
  std::vector<AString> prefix;
  if (!t.count(FoldedPath(tree, prefix))) t[FoldedPath(tree, prefix)] = Key{tree, {}, {}};
  for (const AString& part : parts) {
    if (part.empty() || part.ToUtf8().size() > kMaxPartBytes) return false;
    prefix.push_back(part);
    AString folded = FoldedPath(tree, prefix);
    if (!t.count(folded)) t[folded] = Key{tree, prefix, {}};
  }
  return true;
}

void RegistryStore::EraseSubtree(Tree& t, const AString& foldedPath) {
  t.erase(foldedPath);
  // The closing backslash keeps siblings out: erasing "0\a" removes "0\a\b" but not "0\ab". Keys
  // sharing the prefix stand together in the map, so the first mismatch ends the loop.
  AString prefix = foldedPath + L"\\";
  for (auto it = t.lower_bound(prefix); it != t.end();) {
    if (it->first.str().compare(0, prefix.length(), prefix.str()) != 0) break;
    it = t.erase(it);
  }
}

std::vector<AString> RegistryStore::ChildNames(const Tree& t, const AString& foldedPath) {
  std::vector<std::pair<AString, AString>> children;  // folded name, name as created
  AString prefix = foldedPath + L"\\";
  for (auto it = t.lower_bound(prefix); it != t.end(); ++it) {
    if (it->first.str().compare(0, prefix.length(), prefix.str()) != 0) break;
    std::wstring rest = it->first.str().substr(prefix.length());
    // Below "0\a" the key "0\a\b" leaves "b", a direct child; "0\a\b\c" leaves "b\c" and is passed
    // over.
    if (rest.find(L'\\') != std::wstring::npos) continue;
    children.emplace_back(AString(rest), it->second.parts.back());
  }
  // The map orders by folded path, where "\" sorts among the characters; order by folded name.
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AString> out;
  for (auto& c : children) out.push_back(c.second);
  return out;
}

// Times are joined into nanoseconds: 2 s and 5 ns give 2000000005. A file replaced by rename
// usually shows as another inode even when its size is the same.
RegistryStore::Stamp RegistryStore::StampOf(const struct stat& st) {
  return {true,
          static_cast<std::uint64_t>(st.st_dev),
          static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

bool RegistryStore::Fail(const std::string& what, int error) {
  m_lastError = what + ": " + std::strerror(error);
  return false;
}

bool RegistryStore::Change(const AString& foldedKey, const std::function<bool(Tree&)>& change) {
  // Cleared first, so after a false answer an empty LastError means the change itself declined.
  m_lastError.clear();
  if (!m_tree) Load();
  // With m_failBelow "0\a" this refuses "0\a" and "0\a\b", but not "0\ab", since the backslash is
  // compared too.
  const bool refused =
      m_failWrites ||
      (!m_failBelow.empty() &&
       (foldedKey == m_failBelow ||
        foldedKey.str().compare(0, m_failBelow.length() + 1, m_failBelow.str() + L"\\") == 0));
  if (refused) {
    m_lastError = "cannot write " + FilePath() + ": writes are switched off";
    return false;
  }
  if (m_memoryOnly) {
    Tree copy = *m_tree;
    if (!change(copy)) return false;
    m_tree = std::move(copy);
    return true;
  }
  const std::string folder = Folder();
  std::error_code ec;
  // The error code is not looked at here: if the folder is missing, the open below fails and
  // reports it.
  std::filesystem::create_directories(folder, ec);
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Fail("cannot write " + FilePath(), errno);
  // The lock needs a file of its own: registry.txt is replaced by each store, and a lock on it
  // would stay with the old file.
  Fd lock(::openat(dir.get(), kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (lock.get() < 0) return Fail("cannot lock " + FilePath(), errno);
  while (::flock(lock.get(), LOCK_EX) != 0)
    if (errno != EINTR) return Fail("cannot lock " + FilePath(), errno);
  // Another program may have written since this one read: start from what is there now.
  struct stat st {};
  // A default stamp stands for no file, which equals m_stamp after a load that found none.
  Stamp now;
  if (::fstatat(dir.get(), kFileName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    now = StampOf(st);
  }
  if (now != m_stamp) LoadFrom(dir.get());
  Tree copy = *m_tree;
  if (!change(copy)) return false;
  if (!Store(dir.get(), copy)) return false;
  m_tree = std::move(copy);
  return true;  // the lock goes with its descriptor
}

void RegistryStore::Load() {
  // An empty tree is set before anything can fail, since Get dereferences m_tree right after.
  m_tree.emplace();
  m_stamp = Stamp();
  m_damaged = false;
  if (m_memoryOnly) return;
  Fd dir(::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) LoadFrom(dir.get());
}

void RegistryStore::LoadFrom(int folderFd) {
  m_tree.emplace();
  m_stamp = Stamp();
  m_damaged = false;
  // Load comes here without the lock. Since Store renames a finished file into place, the
  // descriptor keeps to one complete version even if another program stores meanwhile.
  Fd file(::openat(folderFd, kFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) {
    // A link in its place is not followed; it is damage to keep aside like any other.
    if (errno == ELOOP) m_damaged = true;
    return;
  }
  struct stat st {};
  if (::fstat(file.get(), &st) == 0) {
    m_stamp = StampOf(st);
  }
  std::string text;
  // A failed fstat leaves st zeroed, so it fails the regular-file test and counts as damage too.
  if (!S_ISREG(st.st_mode) || !ReadAll(file.get(), text)) {
    m_damaged = true;
    return;
  }
  std::istringstream in(text);
  std::string line;
  bool first = true;
  Key* current = nullptr;
  while (std::getline(in, line)) {
    // Accepts CRLF line ends; a carriage return within a name or text was escaped by Store and is
    // not lost.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      // Only a matching header is skipped. Any other first line marks damage and is still tried as
      // a record below.
      if (line != kHeader) {
        m_damaged = true;
      } else
        continue;
    }
    if (line.empty()) continue;
    std::vector<std::string> f = SplitTabs(line);
    if (f[0] == "K" && f.size() >= 2) {
      int tree = 0;
      std::vector<AString> parts;
      bool ok = ParseInt(f[1], tree);
      for (std::size_t i = 2; ok && i < f.size(); ++i) {
        AString part;
        // A part holding a backslash would read as two levels in the folded path, so it is
        // refused.
        ok = Unescape(f[i], part) && !part.empty() && part.Find(L'\\') < 0;
        parts.push_back(part);
      }
      if (ok && EnsureKey(*m_tree, tree, parts)) {
        // The pointer stays good while more keys are added, as std::map does not move its
        // elements.
        current = &(*m_tree)[FoldedPath(tree, parts)];
        continue;
      }
    } else if ((f[0] == "I" || f[0] == "S") && f.size() == 3 && current) {
      Value v;
      bool ok = Unescape(f[1], v.name);
      if (f[0] == "I") {
        v.isInt = true;
        ok = ok && ParseInt(f[2], v.intValue);
      } else {
        ok = ok && Unescape(f[2], v.text);
      }
      if (ok) {
        // Names that differ only in case share a slot, so of two such lines the later one wins.
        current->values[Fold(v.name)] = v;
        continue;
      }
    }
    m_damaged = true;  // an unreadable line is skipped; the file is kept aside before saving
  }
}

// Keeps every damaged version: registry.txt.damaged, then .damaged.1, .damaged.2 ...
bool RegistryStore::SetAside(int folderFd) {
  struct stat st {};
  if (::fstatat(folderFd, kFileName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    m_damaged = false;  // gone meanwhile: nothing to keep
    return true;
  }
  std::string kept = std::string(kFileName) + ".damaged";
  // Looks for a free name, since renameat would replace an existing copy. With ".damaged" and
  // ".damaged.1" present it takes ".damaged.2"; ".damaged.999" is the last one tried.
  for (int n = 1; ::fstatat(folderFd, kept.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0; ++n) {
    if (n == 1000) return Fail("cannot keep the damaged " + FilePath() + " aside", EEXIST);
    kept = std::string(kFileName) + ".damaged." + std::to_string(n);
  }
  if (::renameat(folderFd, kFileName, folderFd, kept.c_str()) != 0)
    return Fail("cannot keep the damaged " + FilePath() + " aside", errno);
  m_damaged = false;
  ReportDamaged(FilePath(), Folder() + "/" + kept);
  return true;
}

void RegistryStore::ReportDamaged(const std::string& file, const std::string& kept) const {
  const std::string text = "The registry file " + file +
                           " could not be read entirely; it was kept as " + kept +
                           " and a new one was written with what could be read.";
  std::ostream* err = m_errSet ? m_err : &std::cerr;
  if (err) *err << "registry: " << text << "\n";
  IDesktop* desktop = GetGlobalIDesktop();
  IMessageManager* manager = desktop ? desktop->GetMessageManager() : nullptr;
  if (!manager) return;
  VelmarMessage message(kMessageSeverity, kMessageGroup, kDamagedFileMessage, -1, kMessageCode,
                        AString::FromUtf8(text));
  message.AddArg(0, AString::FromUtf8(file));
  message.AddArg(1, AString::FromUtf8(kept));
  manager->AddMessage(message);
}

bool RegistryStore::Store(int folderFd, const Tree& t) {
  if (m_damaged && !SetAside(folderFd)) return false;
  std::ostringstream text;
  text << kHeader << '\n';
  for (const auto& [folded, key] : t) {
    text << "K\t" << key.tree;
    for (const AString& part : key.parts) text << '\t' << Escape(part);
    text << '\n';
    for (const auto& [vf, v] : key.values) {
      if (v.isInt)
        text << "I\t" << Escape(v.name) << '\t' << v.intValue << '\n';
      else
        text << "S\t" << Escape(v.name) << '\t' << Escape(v.text) << '\n';
    }
  }
  // Written beside the file, made durable, then put in its place in one step.
  const std::string tmp = std::string(kFileName) + "." + std::to_string(::getpid()) + ".tmp";
  ::unlinkat(folderFd, tmp.c_str(), 0);  // left by a crashed run of the same process id
  Fd out(
      ::openat(folderFd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (out.get() < 0) return Fail("cannot write " + FilePath(), errno);
  int error = 0;
  if (!WriteAll(out.get(), text.str()) || ::fsync(out.get()) != 0) error = errno;
  // Closed by hand because close can still report a write error; release keeps Fd from closing it
  // again, and an earlier error is kept.
  if (::close(out.release()) != 0 && !error) error = errno;
  if (!error && ::renameat(folderFd, tmp.c_str(), folderFd, kFileName) != 0) error = errno;
  if (error) {
    ::unlinkat(folderFd, tmp.c_str(), 0);
    return Fail("cannot write " + FilePath(), error);
  }
  struct stat st {};
  // Taken after the rename, still under the lock, so the next Change does not mistake this
  // process's own write for a foreign one.
  m_stamp = Stamp();
  if (::fstatat(folderFd, kFileName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    m_stamp = StampOf(st);
  }
  return true;
}
