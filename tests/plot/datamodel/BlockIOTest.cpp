// The block helpers: stock names, value exchange (byte, unit, rectangle, font) and the mixed
// source-list reader.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "document/PlotBlockIOUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CurveDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDataSource.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

// Fixture with helpers that read single keys, build source lists in the saved layout and free the
// sources a read has created.
class BlockIOTest : public ProcessStateTest {
 protected:
  // The start value -99 keeps a missing key from passing as a real number. The exchange function
  // takes a non-const block even for reading, hence the cast.
  static long LongAt(const io::CBlock& block, const wchar_t* key) {
    long v = -99;
    EXPECT_EQ(io::DoDataExchange(const_cast<io::CBlock&>(block), true, key, v), 0);
    return v;
  }
  // A block holding a "ListItem" per kind name, each with an empty kind sub-block.
  static io::CBlock ListOf(std::initializer_list<const wchar_t*> kinds) {
    // The nesting is the one the list reader expects: the list block holds items, and each item
    // holds a sub-block whose name tells the kind of source.
    io::CBlock block(L"Parent");
    io::CBlockPtr list(L"SourceList");
    for (const wchar_t* kind : kinds) {
      io::CBlockPtr item(L"ListItem");
      *item << io::CBlock(kind);
      *list << item;
    }
    block << list;
    return block;
  }
  // Lists hold plain pointers and do not free them, so a test that owns the sources has to delete
  // them itself.
  static void DeleteAll(std::list<IPlotDataSource*>& sources) {
    for (IPlotDataSource* s : sources) delete s;
    sources.clear();
  }
};

TEST_F(BlockIOTest, ItemNameTablesAndUnknownKinds) {
  EXPECT_EQ(GetPlotItemName(0), AString(L"Header"));
  EXPECT_EQ(GetPlotItemName(4), AString(L"DeltaMarkerLegend"));
  EXPECT_EQ(GetCartesianItemName(6), AString(L"XYHorizScroller"));
  EXPECT_EQ(GetPolarItemName(2), AString(L"CircleAxis"));
  EXPECT_EQ(GetEyeItemName(1), AString(L"EyeMask"));
  EXPECT_EQ(GetDataTableItemName(1), AString(L"PrimarySweep"));

  // Indexes past the end of a table or below zero give an empty name and a recorded assertion
  // instead of reading outside the table.
  EXPECT_TRUE(GetPlotItemName(5).empty());
  EXPECT_TRUE(GetCartesianItemName(-1).empty());
  EXPECT_TRUE(GetDataTableItemName(2).empty());
  EXPECT_TRUE(diag::AssertSink::Has("No item name of an unknown data-source kind"));
  EXPECT_TRUE(diag::AssertSink::Has("!name.empty()"));
  EXPECT_TRUE(diag::AssertSink::Has("!theName.empty()"));
}

TEST_F(BlockIOTest, RectangleKeysPairWithMembersCrosswise) {
  // Four different numbers make the crossing visible: "Top" carries left, "Left" carries top,
  // "Bottom" carries right and "Right" carries bottom. Writing and reading cross in the same way,
  // so a round trip restores the rectangle. Straightening only one side would swap the members.
  RECT rect{1, 2, 3, 4};  // left, top, right, bottom
  io::CBlock block(L"Attr");
  EXPECT_EQ(DoDataExchangeRect(block, false, L"LayoutRect", rect), 0);

  io::CBlock sub = SubBlock(block, L"LayoutRect");
  EXPECT_EQ(BlockKeys(sub), (std::vector<std::wstring>{L"Top", L"Left", L"Bottom", L"Right"}));
  EXPECT_EQ(LongAt(sub, L"Top"), 1);
  EXPECT_EQ(LongAt(sub, L"Left"), 2);
  EXPECT_EQ(LongAt(sub, L"Bottom"), 3);
  EXPECT_EQ(LongAt(sub, L"Right"), 4);

  RECT back{};
  EXPECT_EQ(DoDataExchangeRect(block, true, L"LayoutRect", back), 0);
  EXPECT_EQ(back.left, 1);
  EXPECT_EQ(back.top, 2);
  EXPECT_EQ(back.right, 3);
  EXPECT_EQ(back.bottom, 4);
}

TEST_F(BlockIOTest, RectangleMissingKeyOrBlockKeepsMembers) {
  io::CBlock block(L"Attr");
  io::CBlockPtr sub(L"R");
  io::CBlock& s = *sub;
  // Only "Top" is saved, and by the crossed pairing its 10 arrives in left. The other members keep
  // what they held, and the result still reports that something was missing.
  long v = 10;
  io::DoDataExchange(s, false, L"Top", v);
  block << sub;
  RECT rect{7, 8, 9, 10};
  EXPECT_EQ(DoDataExchangeRect(block, true, L"R", rect), io::kReadNotFound);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 8);
  EXPECT_EQ(rect.bottom, 10);
  // With the whole sub-block absent nothing is touched, so left keeps the 10 from the read before.
  EXPECT_EQ(DoDataExchangeRect(block, true, L"Other", rect), io::kReadNotFound);
  EXPECT_EQ(rect.left, 10);
}

TEST_F(BlockIOTest, ByteBeyondAByteIsRepairedAndMissingReadsZero) {
  io::CBlock block(L"B");
  // 0x1FF is 511, and its low eight bits alone would be 0xFF. A plain cut would therefore store
  // 255 over the 5.
  short wide = 0x1FF;
  io::DoDataExchange(block, false, L"Wide", wide);
  // 0xFF is the largest value that fits, the accepted side of the boundary.
  short byte = 0xFF;
  io::DoDataExchange(block, false, L"Byte", byte);
  BYTE b = 5;
  // A value beyond a byte is not cut to its low bits: the field keeps its value.
  EXPECT_EQ(DoDataExchangeByte(block, true, L"Wide", b), io::kReadNotTaken);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(DoDataExchangeByte(block, true, L"Byte", b), 0);
  EXPECT_EQ(b, 0xFF);
  b = 5;
  // A missing byte is set to 0 and does not keep its old value, unlike the members of a rectangle.
  EXPECT_EQ(DoDataExchangeByte(block, true, L"Missing", b), io::kReadNotFound);
  EXPECT_EQ(b, 0);
}

TEST_F(BlockIOTest, UnitsTravelAsTheirText) {
  io::CBlock block(L"U");
  Units::FullUnitType unit = Units::kGigahertz;
  EXPECT_EQ(DoDataExchangeUnits(block, false, L"Unit", unit), 0);
  // Reads the same key as plain text, which shows that the block holds the unit's name and not its
  // internal number.
  AString text;
  io::DoDataExchange(block, true, L"Unit", text);
  EXPECT_EQ(text, AString(L"GHz"));
  Units::FullUnitType back = Units::knone;
  EXPECT_EQ(DoDataExchangeUnits(block, true, L"Unit", back), 0);
  EXPECT_EQ(back, Units::kGigahertz);
}

// Gives the fields it sets values that mostly differ from one another, so that two items swapped
// in the exchange would show.
LOGFONTA SampleFont() {
  LOGFONTA f;
  f.lfHeight = -12;
  f.lfWidth = 3;
  f.lfEscapement = 4;
  f.lfOrientation = 5;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfUnderline = 1;
  f.lfCharSet = 2;
  f.lfPitchAndFamily = 34;
  std::strcpy(f.lfFaceName, "Arial");
  return f;
}

TEST_F(BlockIOTest, FontRoundTripWithItalicAsShortItem) {
  LOGFONTA font = SampleFont();
  io::CBlock block(L"Attr");
  EXPECT_EQ(DoDataExchangeFont(block, false, L"Font", font), 0);
  io::CBlock sub = SubBlock(block, L"Font");
  // The order of the keys is checked along with their names, so a reordering in the writer fails
  // here.
  EXPECT_EQ(BlockKeys(sub), (std::vector<std::wstring>{
                                L"Height", L"Width", L"Escapement", L"Orientation", L"Weight",
                                L"Italic", L"Underline", L"StrikeOut", L"CharSet", L"OutPrecision",
                                L"ClipPrecision", L"Quality", L"PitchAndFamily", L"FaceName"}));
  // Italic is a single byte in the record but is saved as a 16-bit item, so the stored type is
  // checked as well as the value.
  const io::CBlock_named_value* italic = sub.FindValue(L"Italic");
  ASSERT_NE(italic, nullptr);
  EXPECT_EQ(italic->GetBlockValue().GetType(), io::CBlock_value::kInt16);

  LOGFONTA back;
  EXPECT_EQ(DoDataExchangeFont(block, true, L"Font", back), 0);
  // Compares the whole record at once, including the bytes behind the end of the face name.
  EXPECT_EQ(std::memcmp(&back, &font, sizeof font), 0);
}

TEST_F(BlockIOTest, FontMissingItemsReadAsTheHostDoes) {
  LOGFONTA font = SampleFont();
  io::CBlock block(L"Attr");
  DoDataExchangeFont(block, false, L"Font", font);
  // Rebuild the font block without "Italic", "Height" and "FaceName".
  io::CBlock full = SubBlock(block, L"Font");
  // Items are cloned into a new block, so the partial block does not share them with the full one.
  io::CBlockPtr partial(L"Font");
  for (const auto& item : full) {
    const std::wstring name = item->GetName().str();
    if (name == L"Italic" || name == L"Height" || name == L"FaceName") continue;
    partial->Add(item->Clone());
  }
  io::CBlock saved(L"Attr");
  saved << partial;

  // Each field that will be missing gets a value other than the saved one, to show which rule
  // applies: italic falls to 0, the face name becomes empty and the height keeps its -20. The
  // weight is present and is read, even though the call as a whole reports kReadNotFound.
  LOGFONTA back;
  back.lfHeight = -20;
  back.lfItalic = 1;
  std::strcpy(back.lfFaceName, "Courier");
  EXPECT_EQ(DoDataExchangeFont(saved, true, L"Font", back), io::kReadNotFound);
  EXPECT_EQ(back.lfItalic, 0);
  EXPECT_EQ(back.lfHeight, -20);
  EXPECT_STREQ(back.lfFaceName, "");
  EXPECT_EQ(back.lfWeight, 700);
}

TEST_F(BlockIOTest, LongFaceNameIsCutToTheRecordWithoutSplittingACharacter) {
  struct Case {
    std::wstring saved;
    std::string expected;
  };
  // The record has room for 31 bytes and the terminator. Thirty letters and a two-byte character
  // need 32, so the character is left out whole; with 29 letters the total is exactly 31 and it
  // stays.
  const Case cases[] = {
      {std::wstring(40, L'A'), std::string(31, 'A')},
      {std::wstring(31, L'B'), std::string(31, 'B')},
      // 30 ASCII letters then a two-byte character: it does not fit whole and is left out.
      {std::wstring(30, L'C') + L"\u00e9", std::string(30, 'C')},
      {std::wstring(29, L'D') + L"\u00e9", std::string(29, 'D') + "\xc3\xa9"},
  };
  for (const Case& c : cases) {
    io::CBlock block(L"Attr");
    io::CBlockPtr sub(L"Font");
    AString face(c.saved);
    io::DoDataExchange(*sub, false, L"FaceName", face);
    block << sub;
    LOGFONTA font;
    // Filled with a non-zero byte beforehand, so the terminator checked below must have been
    // written by the read.
    std::memset(font.lfFaceName, 'x', sizeof font.lfFaceName);
    DoDataExchangeFont(block, true, L"Font", font);
    EXPECT_EQ(std::string(font.lfFaceName), c.expected);
    EXPECT_EQ(font.lfFaceName[LF_FACESIZE - 1], '\0');
  }
}

TEST_F(BlockIOTest, KindsWithoutAClassYetReadAsUnknown) {
  // The stock kinds and the legend create nothing.
  const wchar_t* const kinds[] = {
      L"LegendDataSource",    L"CartesianGridDataSource", L"CartesianLineAxisDataSource",
      L"PolarGridDataSource", L"NoSuchDataSource",        L"notedatasource"};
  // Each kind is read from a list of its own, so one result cannot hide another. The last name
  // differs from the note's kind only in case and is unknown all the same: kind names are compared
  // exactly.
  for (const wchar_t* kind : kinds) {
    io::CBlock block = ListOf({kind});
    std::list<IPlotDataSource*> sources;
    EXPECT_EQ(DoDataExchangeSourceList(block, true, L"SourceList", L"ListItem", sources, nullptr),
              io::kReadUnknown)
        << AString(kind).ToUtf8();
    EXPECT_TRUE(sources.empty());
  }
}

TEST_F(BlockIOTest, CurveSourceReadFromAListKeepsItsIdAndHasNoData) {
  CurveDataSource saved(42, nullptr);
  // The list merely borrows the address of a local source for writing, so it must not go through
  // DeleteAll.
  std::list<IPlotDataSource*> sources{&saved};
  io::CBlock block(L"Parent");
  ASSERT_EQ(DoDataExchangeSourceList(block, false, L"SourceList", L"ListItem", sources, nullptr),
            0);
  std::list<IPlotDataSource*> back;
  EXPECT_EQ(DoDataExchangeSourceList(block, true, L"SourceList", L"ListItem", back, nullptr), 0);
  ASSERT_EQ(back.size(), 1u);
  // The read creates the source on the heap and hands it to the caller, who deletes it at the end.
  auto* curve = dynamic_cast<CurveDataSource*>(back.front());
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetID(), 42);
  EXPECT_EQ(curve->GetPointCount(), 0);
  delete curve;
}

TEST_F(BlockIOTest, SourceListRoundTripKeepsOrderAndKinds) {
  std::list<IPlotDataSource*> sources;
  auto* note = new NoteDataSource(11);
  note->SetName(L"Note1");
  note->SetText(L"hello");
  sources.push_back(note);
  // Made as the delta variant so the loss of that property on reading can be seen further down.
  sources.push_back(new CMarkerLegendDataSource(12, 1));  // the delta-marker table
  sources.push_back(new PlotHeaderDataSource(13));
  io::CBlock block(L"Parent");
  EXPECT_EQ(DoDataExchangeSourceList(block, false, L"SourceList", L"ListItem", sources, nullptr),
            0);

  // Reading into a second list leaves the first one whole, so both can be compared and both have
  // to be freed.
  std::list<IPlotDataSource*> back;
  io::ReadError r =
      DoDataExchangeSourceList(block, true, L"SourceList", L"ListItem", back, nullptr);
  // The header block carries no id or name; that is no error of the list.
  EXPECT_EQ(r, 0);
  ASSERT_EQ(back.size(), 3u);
  auto it = back.begin();
  EXPECT_EQ((*it)->GetItemName(), AString(L"NoteDataSource"));
  EXPECT_EQ((*it)->GetID(), 11);
  EXPECT_EQ(dynamic_cast<NoteDataSource&>(**it).GetTextString(), AString(L"hello"));
  ++it;
  auto* table = dynamic_cast<IMarkerLegendDataSource*>(*it);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ((*it)->GetID(), 12);
  // The kind is not saved: a delta-marker table comes back as a marker table.
  EXPECT_FALSE(table->IsDeltaMarkerLegend());
  ++it;
  EXPECT_EQ((*it)->GetItemName(), AString(L"PlotHeaderDataSource"));
  // The header was made with id 13, but its block does not hold it, so the source that is read
  // back has the invalid id.
  EXPECT_EQ((*it)->GetID(), id::invalidID);
  DeleteAll(sources);
  DeleteAll(back);
}

TEST_F(BlockIOTest, SourceListReadAppendsSkipsBadEntriesAndToleratesAMissingList) {
  // One source is in the list from the start, which shows that reading appends and does not clear.
  std::list<IPlotDataSource*> sources{new NoteDataSource(1)};
  io::CBlock empty(L"Parent");
  // An absent list counts as an empty one: the result is 0 and the note already there stays.
  EXPECT_EQ(DoDataExchangeSourceList(empty, true, L"SourceList", L"ListItem", sources, nullptr), 0);
  EXPECT_TRUE(empty.Found());
  EXPECT_EQ(sources.size(), 1u);

  // A value among the items is skipped with a report; an item without a sub-block is unknown;
  // the good item after both is still read and appended.
  io::CBlock block(L"Parent");
  io::CBlockPtr list(L"SourceList");
  // A plain value placed among the items; the reader reports it and moves on to the next entry.
  long stray = 3;
  io::DoDataExchange(*list, false, L"Stray", stray);
  *list << io::CBlock(L"ListItem");
  io::CBlockPtr item(L"ListItem");
  // Lives on the stack and only writes its data into the item; the source with id 5 found later is
  // a new object made by the reader.
  NoteDataSource note(5);
  note.DoDataExchange(*item, false);
  *list << item;
  block << list;
  // The unknown item decides the result, yet it does not end the read: the good item behind it
  // still arrives as the second source. A caller cannot take an error to mean that nothing was
  // added.
  EXPECT_EQ(DoDataExchangeSourceList(block, true, L"SourceList", L"ListItem", sources, nullptr),
            io::kReadUnknown);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources.back()->GetID(), 5);
  EXPECT_TRUE(diag::AssertSink::Has("An entry of the source list is not a block"));
  DeleteAll(sources);
}

}  // namespace
