// Folders the host uses for a scenario: paths stay inside, links included, and files are
// replaced only whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HostFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Builds a folder "in" with a file inside it and a secret file beside it, plus four links: one to
// the secret file, one to the parent, one that stays inside and one to nothing. Only "in" is given
// to the HostFolder under test.
class HostFolderTest : public ::testing::Test {
 protected:
  HostFolderTest() {
    fs::create_directories(m_root / "in" / "sub");
    { std::ofstream(m_root / "in" / "sub" / "data.txt") << "inside\n"; }
    { std::ofstream(m_root / "secret.txt") << "outside\n"; }
    fs::create_symlink(m_root / "secret.txt", m_root / "in" / "to-secret.txt");
    fs::create_symlink(m_root.Path(), m_root / "in" / "up");
    // The relative target is looked up from the link's own folder, so it means in/sub. Creating a
    // link does not check its target, which is why the dangling one below can be made.
    fs::create_symlink("sub", m_root / "in" / "alias");
    fs::create_symlink(m_root / "nowhere", m_root / "in" / "dangling");
  }
  HostFolder Folder() const { return HostFolder((m_root / "in").string(), "the output folder"); }
  // The expected paths are built on the canonical root because resolved paths have their links
  // followed, and the temporary folder may itself be reached through a link.
  std::string Real(const std::string& p) const { return fs::canonical(m_root.Path()).string() + p; }

  TempDir m_root{"host-folder"};
};

// Covers both ways out of the folder. An absolute path or one that climbs with ".." is refused
// without a destination, while a link's refusal also says where it leads. For up/secret.txt that
// is the root the link points to, not the file below it. A path that does not exist yet is
// accepted, so new files can be written.
TEST_F(HostFolderTest, PathsMustReallyLieInside) {
  struct Case {
    std::string path;
    std::string why;  // empty: accepted
  };
  const std::string refused = "must be a path inside the output folder";
  const Case cases[] = {
      {"sub/data.txt", ""},
      {"alias/data.txt", ""},  // a link that stays inside
      {"new/deeper/file.blk", ""},
      {"", "file '' " + refused},
      {"/etc/passwd", "file '/etc/passwd' " + refused},
      {"sub/../../secret.txt", "file 'sub/../../secret.txt' " + refused},
      {"to-secret.txt",
       "file 'to-secret.txt' " + refused + " (it leads to " + Real("/secret.txt") + ")"},
      {"up/secret.txt", "file 'up/secret.txt' " + refused + " (it leads to " + Real("") + ")"},
      {"dangling", "file 'dangling' " + refused + " (it is a link to nothing)"},
  };
  for (const Case& c : cases) {
    std::string real, why;
    EXPECT_EQ(Folder().Resolve(c.path, real, why), c.why.empty()) << c.path << ": " << why;
    EXPECT_EQ(why, c.why) << c.path;
  }
  std::string real, why;
  ASSERT_TRUE(Folder().Resolve("alias/data.txt", real, why));
  // The answer names the real file behind the link: alias has become sub.
  EXPECT_EQ(real, Real("/in/sub/data.txt"));
}

TEST_F(HostFolderTest, ReadsOnlyFilesInside) {
  std::string why;
  const int fd = Folder().OpenForReading("alias/data.txt", why);
  ASSERT_GE(fd, 0) << why;
  // The zeroed buffer and the read of at most 15 bytes keep the text terminated. The 7 bytes
  // expected are "inside" and its newline.
  char text[16] = {};
  EXPECT_EQ(::read(fd, text, sizeof text - 1), 7);
  EXPECT_STREQ(text, "inside\n");
  ::close(fd);
  EXPECT_EQ(Folder().OpenForReading("to-secret.txt", why), -1);
  EXPECT_NE(why.find("must be a path inside the output folder (it leads to"), std::string::npos);
  EXPECT_EQ(Folder().OpenForReading("missing.txt", why), -1);
  EXPECT_EQ(why, "cannot read 'missing.txt': No such file or directory");
  // Opening a folder read-only succeeds on POSIX systems, so this refusal needs a check beyond the
  // open itself.
  EXPECT_EQ(Folder().OpenForReading("sub", why), -1);
  EXPECT_EQ(why, "cannot read 'sub': Is a directory");
}

TEST_F(HostFolderTest, WritesWholeFilesThroughARename) {
  std::string why;
  // Neither made nor here exists yet, so the write has to create them. The second write then
  // replaces the file's text and does not add to it.
  ASSERT_TRUE(Folder().Write("made/here/p.blk", "first\n", why)) << why;
  ASSERT_TRUE(Folder().Write("made/here/p.blk", "second\n", why)) << why;
  std::ifstream in(m_root / "in" / "made" / "here" / "p.blk");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "second");
  int files = 0;
  for (const auto& e : fs::directory_iterator(m_root / "in" / "made" / "here")) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no temporary file is left
  // Nothing is written through a link that leads out.
  EXPECT_FALSE(Folder().Write("up/secret.txt", "changed\n", why));
  EXPECT_FALSE(Folder().Write("to-secret.txt", "changed\n", why));
  // Reads the outside file directly, since a false answer alone would not prove that it was left
  // untouched.
  std::ifstream secret(m_root / "secret.txt");
  std::getline(secret, line);
  EXPECT_EQ(line, "outside");
  EXPECT_FALSE(Folder().Write("sub", "x", why));
  EXPECT_EQ(why, "cannot write 'sub': Is a directory");
}

// A write that fails half way (here: the file size limit) leaves the old file as it was.
TEST_F(HostFolderTest, AFailedWriteLeavesTheOldFileWhole) {
  std::string why;
  ASSERT_TRUE(Folder().Write("p.blk", "old and whole\n", why)) << why;
  // The limit holds for the whole test process, so the old one is kept to be put back.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error code, whose
  // text is the "File too large" expected below.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since a process may raise that again up to the hard limit.
  // With 4 bytes allowed, a write of 1000 cannot be completed.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = Folder().Write("p.blk", std::string(1000, 'x'), why);
  // Limit and signal handler are restored before the checks, so that nothing the checks write or
  // report is cut off at 4 bytes.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(why, "cannot write 'p.blk': File too large");
  std::ifstream in(m_root / "in" / "p.blk");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "old and whole");
  for (const auto& e : fs::directory_iterator(m_root / "in"))
    EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
}

}  // namespace
