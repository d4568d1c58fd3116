// The shared test support: temporary folders, saved-key listings and the one list of resets
// that ProcessStateTest runs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/units/Units.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"
#include "support/TempDir.h"
#include "support/TestStateResets.h"

namespace fs = std::filesystem;

namespace {

// Two resets of this suite's own, at the top and the bottom layer, that say when they ran.
std::vector<std::string>& Ran() {
  // Built on the first call, so the resets can use it whatever order the static objects of the
  // program are initialised in.
  static std::vector<std::string> ran;
  return ran;
}
// The initialiser does the work: both resets are registered during static initialisation, before a
// test runs. The && means "test win32" is registered only if the first call returned true.
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("test module", TestStateResets::kModule,
                              [] { Ran().push_back("module"); }) &&
    TestStateResets::Register("test win32", TestStateResets::kWin32,
                              [] { Ran().push_back("win32"); });

TEST(TempDirTest, EachIsAFreshFolderRemovedWithAllItHolds) {
  fs::path gone;
  {
    const TempDir a("support"), b("support");
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(fs::is_directory(a.Path()));
    EXPECT_EQ(a.Path().parent_path(), fs::temp_directory_path());
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with "support-".
    EXPECT_EQ(a.Path().filename().string().rfind("support-", 0), 0u);
    fs::create_directories(a / "sub");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadFile opens it.
    std::ofstream(a / "sub/f.txt") << "text";
    EXPECT_EQ(a.ReadFile("sub/f.txt"), "text");
    EXPECT_EQ(a.ReadFile("missing.txt"), "");
    // Declared after a, so it is destroyed first and its folder goes before the one that holds it.
    const TempDir inner("inner", a.Path());
    EXPECT_EQ(inner.Path().parent_path(), a.Path());
    gone = a.Path();
  }
  EXPECT_FALSE(fs::exists(gone));
}

TEST(TempDirTest, AFolderThatCannotBeMadeThrows) {
  EXPECT_THROW(TempDir("support", "/nonexistent-parent"), std::runtime_error);
}

TEST(SavedKeysTest, KeysOfASubBlockInTheOrderWritten) {
  io::CBlock parent(L"Item");
  io::CBlockPtr sub(L"NoteDataSource");
  long id = 3, pos = 4;
  io::DoDataExchange(*sub, false, L"SourceID", id);
  io::DoDataExchange(*sub, false, L"DefaultXPos", pos);
  parent << sub;
  EXPECT_EQ(SavedKeys(parent, L"NoteDataSource"),
            (std::vector<std::wstring>{L"SourceID", L"DefaultXPos"}));
  EXPECT_EQ(BlockKeys(parent), (std::vector<std::wstring>{L"NoteDataSource"}));
  EXPECT_EQ(BlockKeys(SubBlock(parent, L"NoteDataSource")), SavedKeys(parent, L"NoteDataSource"));
  // Starts non-empty so that the last check proves the failed lookup returned an empty list, not
  // that the variable was left alone.
  std::vector<std::wstring> missing{L"left"};
  EXPECT_NONFATAL_FAILURE(missing = SavedKeys(parent, L"Header"), "no sub-block Header");
  EXPECT_TRUE(missing.empty());
}

TEST(TestStateResetsTest, RunFromTheHighestLayerDownInRegistrationOrderWithinOne) {
  const std::vector<std::string> names = TestStateResets::Names();
  // Gives a name's position in the run order. An absent name records a failure and gives
  // names.size().
  auto at = [&names](const char* name) {
    auto it = std::find(names.begin(), names.end(), name);
    EXPECT_NE(it, names.end()) << name;
    return it - names.begin();
  };
  EXPECT_LT(at("test module"), at("unit defaults"));
  EXPECT_LT(at("unit defaults"), at("assertion record"));
  EXPECT_LT(at("assertion record"), at("win32 state"));
  // No order is asserted between "win32 state" and "test win32": they are registered in separate
  // source files, whose static initialisation order is not fixed.
  EXPECT_LT(at("assertion record"), at("test win32"));
  // Earlier RunAll calls in the same process may have left entries here.
  Ran().clear();
  TestStateResets::RunAll();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"module", "win32"}));
}

// The fixture as a suite uses it: SetUp puts back what was left, and so does TearDown.
TEST(ProcessStateTestBase, SetUpAndTearDownPutTheCoreStateBack) {
  // Made by hand rather than by the test runner, so SetUp and TearDown run only where called
  // below. The using lines make them public.
  struct Probe : ProcessStateTest {
    void TestBody() override {}
    using ProcessStateTest::SetUp;
    using ProcessStateTest::TearDown;
  } probe;
  auto dirty = [] {
    KX_FAIL("Left over by an earlier test");
    SetGlobalIMessageManager(nullptr);
    Units::SetDefaultDoubleFormat(L"%8.3f");
  };
  auto clean = [] {
    return diag::AssertSink::Count() == 0 &&
           GetGlobalIMessageManager() == &GetRecordingMessageManager() &&
           Units::GetDefaultDoubleFormat().empty();
  };
  dirty();
  // Shows that dirty() has an effect, without which the checks after SetUp and TearDown would
  // prove nothing.
  EXPECT_FALSE(clean());
  probe.SetUp();
  EXPECT_TRUE(clean());
  dirty();
  probe.TearDown();
  EXPECT_TRUE(clean());
}

}  // namespace
