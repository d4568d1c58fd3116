// Notes: the default position and the note block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/NoteDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

using NoteTest = ProcessStateTest;

// Checks when a note has a default position and what a block carries of it. Setting a position and
// reading a saved one keep to the same extent, and a note without a position answers false.
TEST_F(NoteTest, NewNoteHasNoDefaultPosition) {
  NoteDataSource note(1);
  // Starting from 5 and 6 shows that the getter zeroes both outputs even when it answers false.
  int x = 5, y = 6;
  EXPECT_FALSE(note.GetDefaultPosition(x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(note.GetTextString().empty());
}

TEST_F(NoteTest, DefaultPositionMustLieInTheLogicalExtent) {
  struct Case {
    int x, y;
    bool ok;
  };
  // Each axis runs from 0 to 9999. The refused cases put one coordinate just outside, at 10000 or
  // -1, so both axes are tested at both ends.
  const Case cases[] = {{0, 0, true},      {9999, 9999, true}, {10000, 5, false},
                        {5, 10000, false}, {-1, 5, false},     {5, -1, false}};
  for (const Case& c : cases) {
    NoteDataSource note(1);
    EXPECT_EQ(note.SetDefaultPosition(c.x, c.y), c.ok) << c.x << "," << c.y;
    int x = 1, y = 1;
    EXPECT_EQ(note.GetDefaultPosition(x, y), c.ok);
  }
  // A place out of layout space is refused by answer (the caller says why), not by a check.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(NoteTest, BlockKeysInOrderAndRoundTrip) {
  NoteDataSource note(8);
  note.SetName(L"Note3");
  note.SetText(L"peak here");
  ASSERT_TRUE(note.SetDefaultPosition(1200, 3400));
  io::CBlock block(L"Item");
  ASSERT_TRUE(note.Write(block));
  // The keys are compared in order, so moving a key fails here just as renaming one does.
  EXPECT_EQ(SavedKeys(block, L"NoteDataSource"),
            (std::vector<std::wstring>{L"SourceID", L"SourceName", L"HaveDefaultPos",
                                       L"DefaultXPos", L"DefaultYPos", L"String"}));

  NoteDataSource back(0);
  EXPECT_EQ(back.Read(block), 0);
  EXPECT_EQ(back.GetID(), 8);
  EXPECT_EQ(back.GetName(), AString(L"Note3"));
  EXPECT_EQ(back.GetTextString(), AString(L"peak here"));
  int x = 0, y = 0;
  EXPECT_TRUE(back.GetDefaultPosition(x, y));
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 3400);
}

TEST_F(NoteTest, SavedPositionOutsideTheExtentIsDropped) {
  io::CBlock block(L"Item");
  io::CBlockPtr sub(L"NoteDataSource");
  bool have = true;
  // The block is built by hand because SetDefaultPosition would refuse 12000 and such a position
  // could never be written.
  int x = 12000, y = 5;
  io::DoDataExchange(*sub, false, L"HaveDefaultPos", have);
  io::DoDataExchange(*sub, false, L"DefaultXPos", x);
  io::DoDataExchange(*sub, false, L"DefaultYPos", y);
  block << sub;
  NoteDataSource note(3);
  EXPECT_NE(note.Read(block), 0);  // missing keys and the dropped position
  int gx = 1, gy = 1;
  EXPECT_FALSE(note.GetDefaultPosition(gx, gy));
  // The block has no SourceID, so the id given at construction stays.
  EXPECT_EQ(note.GetID(), 3);
}

}  // namespace
