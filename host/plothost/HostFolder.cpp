/*
 * Turns relative paths into locations below one root folder and reads or replaces files there.
 * Resolve follows links part by part and checks each step against the real root; PartsBelow cuts
 * the result into names, and OpenFolder walks those names down from the root. OpenForReading and
 * Write share that walk and open the last name themselves. System errors come back through errno,
 * which both turn into their message.
 */
#include "HostFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The character after the root must be a slash: with root "/srv/out", "/srv/out/a" is inside but
// "/srv/output" is not. The root "/" already ends in its slash, so it is answered first.
bool Inside(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

std::string Join(const std::string& folder, const std::string& part) {
  return folder == "/" ? "/" + part : folder + "/" + part;
}

// The real path of an existing file or folder; empty when it has none.
std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string out = real;
  std::free(real);
  return out;
}

// A descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  // Gives the descriptor up to the caller, so the destructor no longer closes it.
  int release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }
  void reset(int fd) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd;
};

}  // namespace

HostFolder::HostFolder(std::string path, std::string what)
    : m_path(std::move(path)), m_what(std::move(what)) {}

bool HostFolder::Resolve(const std::string& relative, std::string& real, std::string& why) const {
  const std::string refused = "file '" + relative + "' must be a path inside " + m_what;
  const std::filesystem::path p(relative);
  if (relative.empty() || p.is_absolute() || p.has_root_name()) {
    why = refused;
    return false;
  }
  std::vector<std::string> parts;
  // Empty and "." parts drop out: "a/./b/" gives a and b, and "." alone gives no parts, which
  // means the root itself. A ".." is refused even where it would stay inside, as in "a/../b".
  for (const auto& part : p) {
    if (part == "..") {
      why = refused;
      return false;
    }
    if (!part.empty() && part != ".") parts.push_back(part.string());
  }
  const std::string root = RealPath(m_path);
  if (root.empty()) {
    why = "cannot find " + m_what + " " + m_path + ": " + std::strerror(errno);
    return false;
  }
  std::string at = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string next = Join(at, parts[i]);
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) {
      // Missing from here on: nothing below can be a link.
      for (std::size_t j = i; j < parts.size(); ++j) at = Join(at, parts[j]);
      break;
    }
    // RealPath resolves the whole chain of links, so `at` holds no link and the check below
    // compares real locations.
    if (S_ISLNK(st.st_mode)) {
      next = RealPath(next);
      if (next.empty()) {
        why = refused + " (it is a link to nothing)";
        return false;
      }
    }
    at = next;
    if (!Inside(at, root)) {
      why = refused + " (it leads to " + at + ")";
      return false;
    }
  }
  real = at;
  return true;
}

bool HostFolder::PartsBelow(const std::string& relative, std::vector<std::string>& parts,
                            std::string& why) const {
  std::string real;
  if (!Resolve(relative, real, why)) return false;
  const std::string root = RealPath(m_path);
  parts.clear();
  // Skips the root and its slash. With root "/srv/out" (8 characters) and real "/srv/out/a/b.csv",
  // start is 9 and the parts are "a" and "b.csv". When real is the root, start lies past its end
  // and parts stays empty.
  std::size_t start = root == "/" ? 1 : root.size() + 1;
  while (start < real.size()) {
    const std::size_t end = real.find('/', start);
    parts.push_back(real.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

int HostFolder::OpenFolder(const std::vector<std::string>& parts, bool make) const {
  const std::string root = RealPath(m_path);
  if (root.empty()) return -1;
  Fd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const std::string& part : parts) {
    if (folder.get() < 0) return -1;
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int next = ::openat(folder.get(), part.c_str(), flags);
    if (next < 0 && errno == ENOENT && make) {
      // EEXIST is no failure: another process may have made the folder since the first openat. The
      // second openat then decides whether it can be entered.
      if (::mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST) return -1;
      next = ::openat(folder.get(), part.c_str(), flags);
    }
    folder.reset(next);
  }
  return folder.release();
}

int HostFolder::OpenForReading(const std::string& relative, std::string& why) const {
  std::vector<std::string> parts;
  if (!PartsBelow(relative, parts, why)) return -1;
  const auto fail = [&](int error) {
    why = "cannot read '" + relative + "': " + std::strerror(error);
    return -1;
  };
  if (parts.empty()) return fail(EISDIR);
  const std::string name = parts.back();
  parts.pop_back();
  Fd folder(OpenFolder(parts, false));
  if (folder.get() < 0) return fail(errno);
  Fd file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) return fail(errno);
  struct stat st {};
  // The type is asked of the open descriptor, not of the path, so the answer is about the very
  // file that will be read.
  if (::fstat(file.get(), &st) != 0) return fail(errno);
  if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  return file.release();
}

bool HostFolder::Write(const std::string& relative, std::string_view bytes,
                       std::string& why) const {
  std::vector<std::string> parts;
  if (!PartsBelow(relative, parts, why)) return false;
  const auto fail = [&](int error) {
    why = "cannot write '" + relative + "': " + std::strerror(error);
    return false;
  };
  if (parts.empty()) return fail(EISDIR);
  const std::string name = parts.back();
  parts.pop_back();
  Fd folder(OpenFolder(parts, true));
  if (folder.get() < 0) return fail(errno);
  // For "a.csv" in process 42 this is ".a.csv.42.tmp". It lies in the target's own folder, so the
  // rename stays within one directory.
  const std::string tmp = "." + name + "." + std::to_string(::getpid()) + ".tmp";
  ::unlinkat(folder.get(), tmp.c_str(), 0);  // left by a crashed run of the same process id
  Fd out(::openat(folder.get(), tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0666));
  if (out.get() < 0) return fail(errno);
  int error = 0;
  // One write may take only part of the bytes: if 6 of 10 are taken, the next call starts at 6
  // with 4 left. EINTR leaves error at 0 and tries again, while a result of 0 becomes EIO so that
  // the loop ends.
  for (std::size_t done = 0; !error && done < bytes.size();) {
    const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      error = EIO;
    else if (errno != EINTR)
      error = errno;
  }
  // The data is flushed before the rename, so the final name is not given to contents still
  // waiting to be written.
  if (!error && ::fsync(out.get()) != 0) error = errno;
  // release() comes first, so the destructor does not close the same number again. An earlier
  // error is kept over one from close.
  if (::close(out.release()) != 0 && !error) error = errno;
  if (!error && ::renameat(folder.get(), tmp.c_str(), folder.get(), name.c_str()) != 0)
    error = errno;
  if (error) {
    ::unlinkat(folder.get(), tmp.c_str(), 0);
    return fail(error);
  }
  return true;
}
