// The trace characteristics the data manager holds: their block, read and written, and their
// part in the manager's names.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "datamodel/NoteDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/PlotDisplayDataManager.h"
#include "support/ProcessStateTest.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

// Holds hand-built copies of the saved block, so the tests can set what the manager reads and
// writes against data the manager did not make. Item builds one characteristic and Saved wraps any
// number of them under the manager's block. A test hands the result to DoDataExchange with true to
// read it, or compares it with what a call with false has written.
class TraceCharsTest : public ProcessStateTest {
 protected:
  // A "TraceCharacteristicsDataSource" item as a project saves it.
  static io::CBlock Item(long id, const wchar_t* name, const wchar_t* function,
                         const wchar_t* rangeType) {
    io::CBlock item(L"TraceCharacteristicsDataSource");
    io::DoDataExchange(item, false, L"ID", id);
    io::CBlockPtr params(L"Parameters");
    // The range ends are the same for each item, 0.5 and 2, whatever its range type, so a test can
    // expect a start of 0.5 without passing one.
    AString n(name), f(function), t(rangeType), start(L"0.5"), end(L"2");
    io::DoDataExchange(*params, false, L"Name", n);
    io::DoDataExchange(*params, false, L"FunctionName", f);
    io::CBlockPtr range(L"Range");
    io::DoDataExchange(*range, false, L"Type", t);
    io::DoDataExchange(*range, false, L"Start", start);
    io::DoDataExchange(*range, false, L"End", end);
    *params << range;
    // An empty argument block is part of the saved form. The read-back test compares whole blocks,
    // so it has to stand here as the manager writes it.
    io::CBlockPtr args(L"FunctionArgs");
    *params << args;
    item << params;
    return item;
  }
  // Items keep the order given here. That lets a test feed ids out of order and state the expected
  // output in ascending order.
  static io::CBlock Saved(std::initializer_list<io::CBlock> items) {
    io::CBlock parent(L"PlotDisplayDataManager");
    io::CBlockPtr mgr(L"TraceCharacteristicsMgr");
    for (const io::CBlock& item : items) *mgr << item;
    parent << mgr;
    return parent;
  }
};

TEST_F(TraceCharsTest, WithoutCharacteristicsTheBlockIsEmptyAndAMissingOneIsNoError) {
  PlotDisplayDataManager dm(nullptr, nullptr);
  TraceCharacteristicsMgr mgr(&dm);
  io::CBlock block(L"PlotDisplayDataManager");
  EXPECT_EQ(mgr.DoDataExchange(block, false), 0);
  io::CBlockPtr saved(L"TraceCharacteristicsMgr");
  // The manager writes its own block even with nothing to put in it, so a reader finds it, empty.
  block >> saved;
  ASSERT_TRUE(block.Found());
  EXPECT_TRUE(saved->IsEmpty());

  io::CBlock none(L"PlotDisplayDataManager");
  EXPECT_EQ(mgr.DoDataExchange(none, true), 0);
  // Looking for the absent block must not leave the parent marked as not found, or a caller
  // checking Found() afterwards would take an older file for a broken one.
  EXPECT_TRUE(none.Found());
  EXPECT_EQ(mgr.GetNumTraceCharacteristics(), 0u);
}

// A range type's name is one of the table; one that is none (a damaged file) keeps the type the
// characteristic had, said with 45181 naming the key, and is saved back by that type's name.
TEST_F(TraceCharsTest, CharacteristicsReadBackInIdOrderWithTheirDefinitions) {
  PlotDisplayDataManager dm(nullptr, nullptr);
  TraceCharacteristicsMgr mgr(&dm);
  // The ids come as 9, 4, 7 to show the sorting. The types cover a name in other case, a plain
  // match and a name outside the table.
  io::CBlock saved = Saved({Item(9, L"rise", L"RiseTime", L"x markers"),
                            Item(4, L"EyeHeight", L"EyeHeight", L"Unknown"),
                            Item(7, L"fall", L"FallTime", L"Bogus")});
  // Drops earlier messages, so the list checked below holds just what this read posts.
  GetRecordingMessageManager().Clear();
  EXPECT_EQ(mgr.DoDataExchange(saved, true), 0);
  std::vector<long> ids;
  mgr.GetAllIDs(ids);
  EXPECT_EQ(ids, (std::vector<long>{4, 7, 9}));
  std::list<AString> names;
  mgr.GetAllNames(names);
  EXPECT_EQ(names, (std::list<AString>{L"EyeHeight", L"fall", L"rise"}));
  const MessageManager& messages = GetRecordingMessageManager();
  // One message for three items: "x markers" is accepted despite its case and "Unknown" is a type
  // of its own, so "Bogus" alone is reported.
  ASSERT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
  EXPECT_EQ(messages.GetPostedMessage(0).GetArgs()[0], AString(L"Type"));

  TraceCharacteristicsParameters params;
  mgr.GetDataSource(9)->GetParameters(params);
  EXPECT_EQ(params.GetFunctionName(), AString(L"RiseTime"));
  TraceCharacteristicsRangeParameters range;
  params.GetRangeParameters(range);
  EXPECT_EQ(range.GetType(), 2);
  EXPECT_EQ(range.GetStart(), AString(L"0.5"));
  mgr.GetDataSource(4)->GetParameters(params);
  params.GetRangeParameters(range);
  EXPECT_EQ(range.GetType(), 3);
  mgr.GetDataSource(7)->GetParameters(params);
  params.GetRangeParameters(range);
  // Item 7 was new when read, so the type it had was the initial 0, which is saved as "Full".
  EXPECT_EQ(range.GetType(), 0);

  // Written back: ascending ids, each type by its name, the rest as read.
  io::CBlock again(L"PlotDisplayDataManager");
  EXPECT_EQ(mgr.DoDataExchange(again, false), 0);
  // A save puts names into the table's spelling: "x markers" went in for id 9 and "X Markers"
  // comes out.
  EXPECT_EQ(again, Saved({Item(4, L"EyeHeight", L"EyeHeight", L"Unknown"),
                          Item(7, L"fall", L"FallTime", L"Full"),
                          Item(9, L"rise", L"RiseTime", L"X Markers")}));
}

TEST_F(TraceCharsTest, DataManagerNamesAndSavesItsCharacteristics) {
  PlotDisplayDataManager dm(nullptr, nullptr);
  io::CBlock chars = Saved({Item(900, L"avg", L"Mean", L"Full")});
  dm.GetTraceCharacteristicsMgrForEdit()->DoDataExchange(chars, true);
  dm.AddTempName(L"m1");
  std::list<AString> names;
  dm.GetAllNames(names);
  // The data manager lists characteristic names after its temporary names, so "avg" follows "m1".
  EXPECT_EQ(names.back(), AString(L"avg"));
  // Uniqueness ignores case: "AVG" clashes with the loaded "avg".
  EXPECT_FALSE(dm.IsNameUnique(L"AVG"));

  io::CBlock doc(L"Doc");
  dm.DoDataExchange(doc, false);
  PlotDisplayDataManager back(nullptr, nullptr);
  // The second manager starts empty, so the id 900 and the name it shows can only have come
  // through the saved document.
  back.DoDataExchange(doc, true);
  ASSERT_EQ(back.GetTraceCharacteristicsMgr()->GetNumTraceCharacteristics(), 1u);
  EXPECT_EQ(back.GetTraceCharacteristicsMgr()->GetDataSource(900)->GetName(), AString(L"avg"));
}

}  // namespace
