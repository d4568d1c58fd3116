/*
 * Tests a registry kept in a text file, through the path-based RegistryAccess and through the
 * Win32-style calls on its keys. Writes go to registry.txt in the store's folder, while reads can
 * be answered from a cached tree, so tests call RegistryStore::Reload to prove that something
 * really reached the disk. The folder, the write-failure switch and the memory-only mode are state
 * of the store shared by all accessors in the process. Most tests use a temporary folder of their
 * own; the rest cover two processes writing at once and the choice of the default folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kxcore/message/MessageManager.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "kxface/registry/WinRegistry.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class RegistryTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_dir);
  }
  std::string FileText() const { return m_folder.ReadFile("registry.txt"); }
  // Collects the names of the direct subkeys by counting the index up until the key reports no
  // more items. The buffer holds 260 bytes, so bufSize must not be larger.
  std::vector<std::string> Enumerate(HKEY key, DWORD bufSize = 260) {
    std::vector<std::string> out;
    for (DWORD i = 0;; ++i) {
      char name[260];
      // Set again on each turn, because the call replaces the buffer size with the length of the
      // name it found.
      DWORD len = bufSize;
      LONG rc = RegEnumKeyExA(key, i, name, &len, nullptr, nullptr, nullptr, nullptr);
      if (rc == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(rc, ERROR_SUCCESS);
      // An unexpected error is recorded and ends the loop; if it came back for each index, the
      // loop would never finish.
      if (rc != ERROR_SUCCESS) break;
      out.emplace_back(name, len);
    }
    return out;
  }
  TempDir m_folder{"kxface-registry"};
  // Must stay below m_folder: members are initialised in the order they are declared, and this one
  // reads the folder's path.
  std::string m_dir = m_folder.String();
};

TEST_F(RegistryTest, ValuesAndKeysSurviveReopenFromDisk) {
  {
    RegistryAccess reg(L"Vendor\\Product");
    EXPECT_TRUE(
        reg.WriteRegistryInt(0, L"Report2D\\VelPlot\\General", L"HighlightColor", 0x00FF8040));
    EXPECT_TRUE(reg.WriteRegistryInt(0, L"Report2D\\VelPlot\\General", L"Negative", -17));
    EXPECT_TRUE(
        reg.WriteRegistryString(0, L"Report2D\\VelPlot\\Note\\NoteFont", L"facename", L"Arial"));
    // The last argument says whether to open only. With false the key is created when missing,
    // here without any value, to see that an empty key is saved too.
    EXPECT_TRUE(reg.GetRegistryKey(0, L"Report2D\\EnumDisplay\\Schemes", false));
  }
  RegistryStore::Reload();  // forget the cached tree: everything below comes from the file
  RegistryAccess reg(L"Vendor\\Product");
  EXPECT_EQ(reg.GetRegistryInt(0, L"Report2D\\VelPlot\\General", L"HighlightColor", 0), 0x00FF8040);
  EXPECT_EQ(reg.GetRegistryInt(0, L"Report2D\\VelPlot\\General", L"Negative", 0), -17);
  EXPECT_EQ(reg.GetRegistryString(0, L"Report2D\\VelPlot\\Note\\NoteFont", L"facename", L""),
            L"Arial");
  EXPECT_TRUE(reg.GetRegistryKey(0, L"Report2D\\EnumDisplay\\Schemes", true));  // empty key kept
  EXPECT_EQ(reg.GetSubkeyNames(0, L"Report2D"), (std::vector<AString>{L"EnumDisplay", L"VelPlot"}));
  // Another base sees none of it; the raw tree has it below the base.
  EXPECT_EQ(
      RegistryAccess(L"Other").GetRegistryInt(0, L"Report2D\\VelPlot\\General", L"Negative", 5), 5);
  // An accessor without a base starts at the root, so the full path reaches the value written
  // below Vendor\Product.
  EXPECT_EQ(RegistryAccess().GetRegistryInt(0, L"Vendor\\Product\\Report2D\\VelPlot\\General",
                                            L"Negative", 5),
            -17);
  EXPECT_FALSE(fs::exists(m_dir + "/registry.txt.damaged"));
}

TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
  RegistryAccess reg(L"Base");
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"Report2D\\VelPlot\\Curve\\Curve0", L"LineColor", 1));
  // Differs from the line above in case alone, so it must overwrite the same value with 2 and not
  // add a second key or value.
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"REPORT2D\\velplot\\CURVE\\curve0", L"LINECOLOR", 2));
  EXPECT_EQ(reg.GetRegistryInt(0, L"report2d\\VELPLOT\\curve\\CURVE0", L"linecolor", 0), 2);
  EXPECT_EQ(reg.GetSubkeyNames(0, L"report2d\\velplot"), (std::vector<AString>{L"Curve"}));
  EXPECT_EQ(reg.GetSubkeyNames(0, L"Report2D\\VelPlot\\Curve"), (std::vector<AString>{L"Curve0"}));
  RegistryStore::Reload();
  EXPECT_EQ(reg.GetRegistryInt(0, L"report2d\\VELPLOT\\curve\\CURVE0", L"LineColor", 0), 2);
  // The file keeps the spelling of the first write; the later one in capitals must not appear in
  // it.
  EXPECT_NE(FileText().find("LineColor"), std::string::npos);
  EXPECT_EQ(FileText().find("LINECOLOR"), std::string::npos);
}

TEST_F(RegistryTest, DeletingAKeyRemovesItsSubtreeAndNothingElse) {
  RegistryAccess reg(L"Base");
  const AString schemes = L"Report2D\\EnumDisplay\\Schemes";
  // RedGreen and Red Blue start with the name deleted below, so a delete that compared text
  // prefixes instead of whole key names would take them along.
  for (const wchar_t* key : {L"Red\\0", L"Red\\1", L"Red\\1\\deep", L"RedGreen\\0", L"Red Blue\\0"})
    ASSERT_TRUE(reg.WriteRegistryInt(0, schemes + L"\\" + key, L"linecolor", 7));
  ASSERT_TRUE(reg.WriteRegistryString(0, schemes, L"keep", L"me"));

  RegistryKey key = reg.GetRegistryKey(0, schemes, true);
  ASSERT_TRUE(key);
  EXPECT_EQ(SHDeleteKeyA(key, "RED"), ERROR_SUCCESS);
  EXPECT_EQ(SHDeleteKeyA(key, "Red"), ERROR_FILE_NOT_FOUND);
  // An empty subkey name counts as not found. It must not delete the open key itself.
  EXPECT_EQ(SHDeleteKeyA(key, ""), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Enumerate(key), (std::vector<std::string>{"Red Blue", "RedGreen"}));
  EXPECT_EQ(reg.GetRegistryInt(0, schemes + L"\\RedGreen\\0", L"linecolor", 0), 7);
  EXPECT_EQ(reg.GetRegistryString(0, schemes, L"keep", L""), L"me");
  EXPECT_FALSE(reg.KeyExists(0, schemes + L"\\Red\\1\\deep"));

  RegistryStore::Reload();
  EXPECT_FALSE(reg.KeyExists(0, schemes + L"\\Red"));
  EXPECT_TRUE(reg.KeyExists(0, schemes + L"\\Red Blue\\0"));
  // Deleting the same key again reports failure, and its parent stays although it is now empty.
  EXPECT_TRUE(reg.DeleteRegistryKey(0, schemes));
  EXPECT_FALSE(reg.DeleteRegistryKey(0, schemes));
  EXPECT_TRUE(reg.KeyExists(0, L"Report2D\\EnumDisplay"));
}

TEST_F(RegistryTest, EnumerationIsInCaseInsensitiveNameOrderAndChecksTheBuffer) {
  RegistryAccess reg(L"");
  for (const wchar_t* k : {L"beta", L"Alpha", L"gamma", L"10", L"9", L"a\u00E9"})
    ASSERT_TRUE(reg.GetRegistryKey(0, AString(L"S\\") + k, false));
  // A deeper key, to show that enumeration lists direct subkeys only.
  ASSERT_TRUE(reg.GetRegistryKey(0, L"S\\beta\\child", false));
  RegistryKey key = reg.GetRegistryKey(0, L"s", true);
  // The order is that of text, not of numbers, so "10" comes before "9". Alpha sorts before the
  // accented name because l comes before the accented letter.
  EXPECT_EQ(Enumerate(key),
            (std::vector<std::string>{"10", "9", "Alpha", "a\xC3\xA9", "beta", "gamma"}));

  char small[4];
  // Alpha needs six bytes, five letters and the terminating zero. Four are too few; exactly six
  // are enough, and the length given back is 5, without the zero.
  DWORD len = 4;
  EXPECT_EQ(RegEnumKeyExA(key, 2, small, &len, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  len = 6;
  char fits[6];
  EXPECT_EQ(RegEnumKeyExA(key, 2, fits, &len, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(len, 5u);
  EXPECT_STREQ(fits, "Alpha");

  // Opening without creating yields none; opening with creating makes an empty key.
  EXPECT_FALSE(reg.GetRegistryKey(0, L"S\\missing", true));
  RegistryKey made = reg.GetRegistryKey(0, L"S\\missing", false);
  ASSERT_TRUE(made);
  EXPECT_TRUE(Enumerate(made).empty());
  // A key deleted while a handle is open enumerates nothing.
  RegistryKey parent = reg.GetRegistryKey(0, L"S", true);
  // The key is deleted through its parent while the handle in made is still open.
  EXPECT_EQ(SHDeleteKeyA(parent, "missing"), ERROR_SUCCESS);
  char buf[260];
  len = 260;
  EXPECT_EQ(RegEnumKeyExA(made, 0, buf, &len, nullptr, nullptr, nullptr, nullptr),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ReadsFallBackToTheDefault) {
  RegistryAccess reg(L"B");
  ASSERT_TRUE(reg.WriteRegistryString(0, L"K", L"text", L"12"));
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"num", 3));
  // The text "12" is not converted to a number: a read of the other kind gives the default.
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"text", -1), -1);  // other kind
  EXPECT_EQ(reg.GetRegistryString(0, L"K", L"num", L"tempDefault"), L"tempDefault");
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"absent", 42), 42);
  EXPECT_EQ(reg.GetRegistryInt(0, L"NoSuchKey", L"num", 42), 42);
  EXPECT_EQ(reg.GetRegistryInt(1, L"K", L"num", 42), 42);  // another tree
  // A value changes kind when written with the other kind.
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"TEXT", 5));
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"text", -1), 5);
  // Paths join with single separators whatever the caller's backslashes.
  EXPECT_EQ(RegistryAccess(L"B\\").GetRegistryInt(0, L"\\K\\", L"num", 0), 3);
  EXPECT_EQ(RegistryAccess(L"B").FullPath(L"Report2D\\VelPlot\\TraceCharacteristicsDefaults\\"),
            L"B\\Report2D\\VelPlot\\TraceCharacteristicsDefaults");
}

TEST_F(RegistryTest, TextsRoundTripExactly) {
  RegistryAccess reg(L"B");
  // The file holds one record per line with tabs between its fields, so a tab, a line break or a
  // backslash within a text would break it unless escaped. The carriage return and the space at
  // the end check that nothing is trimmed.
  const AString tricky = L"tab\there\nnew line \\ back\\slash \"q\" \u00B5s \u6F22 \r end ";
  ASSERT_TRUE(reg.WriteRegistryString(0, L"Key with space\\x", L"name\twith tab", tricky));
  ASSERT_TRUE(reg.WriteRegistryString(0, L"K", L"", L"empty name"));
  ASSERT_TRUE(reg.WriteRegistryString(0, L"K", L"emptyvalue", L""));
  RegistryStore::Reload();
  EXPECT_EQ(reg.GetRegistryString(0, L"key with SPACE\\X", L"NAME\twith tab", L""), tricky);
  EXPECT_EQ(reg.GetRegistryString(0, L"K", L"", L""), L"empty name");
  // A stored empty text is a value like any other, so it is returned and the default is not.
  EXPECT_EQ(reg.GetRegistryString(0, L"K", L"emptyvalue", L"d"), L"");
}

TEST_F(RegistryTest, AFailedStoreChangesNothing) {
  RegistryAccess reg(L"B");
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"v", 1));
  const std::string before = FileText();
  // From here on each store attempt fails. The calls must report that, and the cached tree must
  // stay as the file is, or later reads would show values that were never saved.
  RegistryStore::SetFailWrites(true);
  EXPECT_FALSE(reg.WriteRegistryInt(0, L"K", L"v", 2));
  EXPECT_FALSE(reg.WriteRegistryString(0, L"K\\New", L"s", L"x"));
  EXPECT_FALSE(reg.GetRegistryKey(0, L"K\\Made", false));
  EXPECT_FALSE(reg.DeleteRegistryKey(0, L"K"));
  // Opening a key that exists writes nothing, so it works even now and gives a handle for the
  // delete that follows.
  RegistryKey root = reg.GetRegistryKey(0, L"", true);
  EXPECT_EQ(SHDeleteKeyA(root, "K"), ERROR_WRITE_FAULT);
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"v", 0), 1);
  EXPECT_FALSE(reg.KeyExists(0, L"K\\New"));
  EXPECT_FALSE(reg.KeyExists(0, L"K\\Made"));
  EXPECT_EQ(FileText(), before);
  RegistryStore::SetFailWrites(false);
  EXPECT_TRUE(reg.WriteRegistryInt(0, L"K", L"v", 2));
}

TEST_F(RegistryTest, KeyNamePartsAreLimitedTo255Bytes) {
  RegistryAccess reg(L"B");
  // The limit counts UTF-8 bytes in one part of the path, not characters: 255 letters k fit and
  // 256 do not, and 128 accented letters of two bytes each make 256.
  EXPECT_TRUE(reg.WriteRegistryInt(0, AString(255, L'k'), L"v", 1));
  EXPECT_FALSE(reg.WriteRegistryInt(0, AString(256, L'k'), L"v", 1));
  EXPECT_FALSE(reg.GetRegistryKey(0, AString(128, L'\u00E9'), false));  // 256 UTF-8 bytes
  RegistryKey key = reg.GetRegistryKey(0, L"", true);
  char buf[260];
  DWORD len = 260;
  // The first subkey is the one with 255 bytes, and a buffer of 260 takes its name whole.
  EXPECT_EQ(RegEnumKeyExA(key, 0, buf, &len, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(len, 255u);
}

TEST_F(RegistryTest, ADamagedFileKeepsWhatCanBeReadAndIsKeptAside) {
  {
    std::ofstream out(m_dir + "/registry.txt");
    // A file written by hand with two unreadable lines in the middle. The text value after them
    // still has to be read as part of the same key, so a bad line must not end the key.
    out << "report2d-registry\t1\n"
        << "K\t0\tB\tK\n"
        << "I\tgood\t5\n"
        << "I\tbad\tnot-a-number\n"
        << "garbage line\n"
        << "S\ttext\thello\n";
  }
  // Starts the message count from zero, so that the check for a single report below means
  // something.
  ResetGlobalIMessageManager();
  std::ostringstream err;
  RegistryStore::SetErrorStream(&err);
  RegistryAccess reg(L"B");
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"good", 0), 5);
  EXPECT_EQ(reg.GetRegistryString(0, L"K", L"text", L""), L"hello");
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"bad", -1), -1);
  // The first write moves the damaged file aside and puts a new one in its place. The second finds
  // a good file and must not report again.
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"new", 1));
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"newer", 2));
  EXPECT_TRUE(fs::exists(m_dir + "/registry.txt.damaged"));
  // Reported once, with the file and where its copy is: to the desktop's message manager and
  // on the error stream.
  const std::string file = m_dir + "/registry.txt", kept = file + ".damaged";
  MessageManager& messages = GetRecordingMessageManager();
  ASSERT_EQ(messages.GetNumMessages(), 1u);
  const VelmarMessage& m = messages.GetPostedMessage(0);
  EXPECT_EQ(m.GetMessageID(), RegistryStore::kDamagedFileMessage);
  EXPECT_EQ(m.GetSeverity(), 1);
  EXPECT_EQ(m.GetArgs(), (std::vector<AString>{AString::FromUtf8(file), AString::FromUtf8(kept)}));
  EXPECT_EQ(err.str(), "registry: The registry file " + file +
                           " could not be read entirely; it was kept as " + kept +
                           " and a new one was written with what could be read.\n");
  // Reads the rewritten file, which must hold both the rescued values and the new ones.
  RegistryStore::Reload();
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"good", 0), 5);
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"new", 0), 1);
  // No temporary file is left behind; the lock file stays.
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
  // A directory iterator gives its entries in no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"registry.txt", "registry.txt.damaged",
                                             "registry.txt.lock"}));

  // A second damaged version does not replace the first one kept.
  { std::ofstream(m_dir + "/registry.txt", std::ios::app) << "more garbage\n"; }
  // Drops the cached tree so that the garbage just appended is read. The write that follows then
  // keeps this version under the next free name, ending in .1, and reports a second time.
  RegistryStore::Reload();
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"new", 0), 1);
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"K", L"newest", 2));
  EXPECT_TRUE(fs::exists(m_dir + "/registry.txt.damaged"));
  EXPECT_TRUE(fs::exists(m_dir + "/registry.txt.damaged.1"));
  EXPECT_EQ(messages.GetNumMessages(), 2u);
}

TEST_F(RegistryTest, AFailedWriteNamesTheFileAndTheReason) {
  { std::ofstream(m_dir + "/plain") << "a file, not a folder\n"; }
  // The folder would have to lie below a plain file, so the system refuses the path, and its
  // reason ends up in the error text.
  RegistryStore::SetFolder(m_dir + "/plain/sub");
  RegistryAccess reg(L"B");
  EXPECT_FALSE(reg.WriteRegistryInt(0, L"K", L"v", 1));
  EXPECT_EQ(RegistryStore::LastError(),
            "cannot write " + m_dir + "/plain/sub/registry.txt: Not a directory");
  // Back in a usable folder, a write that succeeds also clears the last error.
  RegistryStore::SetFolder(m_dir);
  EXPECT_TRUE(reg.WriteRegistryInt(0, L"K", L"v", 1));
  EXPECT_EQ(RegistryStore::LastError(), "");
}

// Key and value names match by Unicode simple case mapping.
TEST_F(RegistryTest, NamesMatchWithUnicodeCaseMapping) {
  RegistryAccess reg(L"B");
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"\u038f\u03c1\u03b1\\\u0130", L"\u0490", 7));
  EXPECT_EQ(reg.GetRegistryInt(0, L"\u03ce\u03a1\u0391\\i", L"\u0491", 0), 7);
  // The small dotless i is its own lower case and therefore a different name, so the default 0
  // comes back.
  EXPECT_EQ(reg.GetRegistryInt(0, L"\u038f\u03c1\u03b1\\\u0131", L"\u0490", 0), 0);
}

// The store's own file is never followed through a link: reads do not see the target, and the
// next write keeps the link aside and leaves its target alone.
TEST_F(RegistryTest, ALinkInPlaceOfTheFileIsNotFollowed) {
  const std::string outside = m_dir + "/outside.txt";
  // A valid file with v = 9, so a read that followed the link would return 9 and not the default.
  const std::string text = "report2d-registry\t1\nK\t0\nK\t0\tB\nI\tv\t9\n";
  { std::ofstream(outside) << text; }
  fs::create_symlink(outside, m_dir + "/registry.txt");
  std::ostringstream err;
  RegistryStore::SetErrorStream(&err);
  RegistryAccess reg(L"B");
  EXPECT_EQ(reg.GetRegistryInt(0, L"", L"v", 0), 0);
  ASSERT_TRUE(reg.WriteRegistryInt(0, L"", L"w", 1));
  EXPECT_FALSE(fs::is_symlink(m_dir + "/registry.txt"));
  EXPECT_TRUE(fs::is_symlink(m_dir + "/registry.txt.damaged"));
  // The target must be the same byte for byte: the write went to a new file, not through the link.
  std::ifstream in(outside);
  std::stringstream now;
  now << in.rdbuf();
  EXPECT_EQ(now.str(), text);
  EXPECT_NE(err.str().find("kept as " + m_dir + "/registry.txt.damaged"), std::string::npos);
}

// Two programs writing different values into one registry file lose nothing: each write locks,
// reads what the other wrote and replaces the file whole.
using RegistryStoreProcesses = ProcessStateTest;

TEST_F(RegistryStoreProcesses, TwoWritersLoseNoValue) {
  constexpr int kValues = 200;
  // A memory file system when there is one: the test is about the lock, not the disk.
  const std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  // Repeated because a lost update depends on how the two processes happen to interleave; one good
  // round would prove little.
  for (int round = 0; round < 5; ++round) {
    const TempDir folder("kxface-writers", base);
    const std::string dir = folder.String();
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        // Runs in the child only. Each writer sets the folder itself after the fork, so the two
        // share nothing but the file.
        RegistryStore::SetFolder(dir);
        RegistryAccess reg(L"Root");
        bool ok = true;
        // The write stands before && so that it is still tried after an earlier one has failed.
        for (int i = 0; i < kValues; ++i)
          ok = reg.WriteRegistryInt(0, AString::Format(L"Writer%d", w), AString::Format(L"v%d", i),
                                    i) &&
               ok;
        // _exit skips destructors and exit handlers. A normal return would carry on with the test
        // in the child and delete the folder the other writer is still using.
        _exit(ok ? 0 : 1);
      }
      writers.push_back(pid);
    }
    // Both writers must have ended before the values are counted. A writer killed by a signal
    // counts as failed too.
    for (pid_t pid : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    RegistryStore::SetFolder(dir);
    RegistryAccess reg(L"Root");
    // The default of -1 equals no i, so a lost value is never counted. Two writers with 200 values
    // each must give 400.
    int found = 0;
    for (int w = 0; w < 2; ++w)
      for (int i = 0; i < kValues; ++i)
        found += reg.GetRegistryInt(0, AString::Format(L"Writer%d", w), AString::Format(L"v%d", i),
                                    -1) == i;
    EXPECT_EQ(found, 2 * kValues) << "round " << round;
    // Detaches the store from this round's folder before the TempDir goes out of scope.
    RegistryStore::Reset();
  }
}

using RegistryStoreFolder = ProcessStateTest;

TEST_F(RegistryStoreFolder, FollowsXdgConfigHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv or
  // unsetenv.
  std::string keepXdg = oldXdg ? oldXdg : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(RegistryStore::FilePath(), "/tmp/xdg-test/report2d/registry.txt");
  unsetenv("XDG_CONFIG_HOME");
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  // Without HOME there is no expected path to compare, so the check is left out.
  if (!home.empty()) {
    EXPECT_EQ(RegistryStore::FilePath(), home + "/.config/report2d/registry.txt");
  }
  // A folder set explicitly is used as it is, without the report2d part that is added to the
  // default locations.
  RegistryStore::SetFolder("/tmp/elsewhere");
  EXPECT_EQ(RegistryStore::FilePath(), "/tmp/elsewhere/registry.txt");
  // Needed only when the variable was set before; otherwise the unsetenv above has already left it
  // as it was found.
  if (oldXdg) setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1);
}

}  // namespace

namespace {

TEST_F(RegistryTest, MemoryOnlyModeTouchesNoFile) {
  RegistryStore::SetMemoryOnly(true);
  RegistryAccess reg(L"B");
  EXPECT_TRUE(reg.WriteRegistryInt(0, L"K", L"v", 3));
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"v", 0), 3);
  EXPECT_FALSE(fs::exists(m_dir + "/registry.txt"));
  // The failure switch also holds in memory-only mode: the write is refused and the value stays 3.
  RegistryStore::SetFailWrites(true);
  EXPECT_FALSE(reg.WriteRegistryInt(0, L"K", L"v", 4));
  EXPECT_EQ(reg.GetRegistryInt(0, L"K", L"v", 0), 3);
}

}  // namespace
