// The display data manager: ids of curves and stock sources, the other id maps, names, owner
// dependent parts and its block.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <tuple>
#include <vector>

#include "PlotTestFixture.h"
#include "attributes/MapAttribute.h"
#include "attributes/PlotUserAttributeManager.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "document/CMarkerDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "document/UtilVelmarNameServer.h"
#include "fakes/FakePlotDefaults.h"
#include "fakes/FakePlotOwner.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/names/IIDServer.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EDockMode.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

class DataManagerTest : public ProcessStateTest {
 protected:
  // A saved manager block whose source list holds notes of these names (ids from 100).
  static io::CBlock BlockWithNotes(std::initializer_list<const wchar_t*> names) {
    std::list<IPlotDataSource*> notes;
    long id = 100;
    for (const wchar_t* name : names) {
      auto* note = new NoteDataSource(id++);
      note->SetName(name);
      notes.push_back(note);
    }
    io::CBlock parent(L"Doc");
    io::CBlockPtr block(L"PlotDisplayDataManager");
    DoDataExchangeSourceList(*block, false, L"SourceList", L"ListItem", notes, nullptr);
    parent << block;
    for (IPlotDataSource* s : notes) delete s;
    return parent;
  }
  static io::CBlock Saved(PlotDisplayDataManager& mgr) {
    io::CBlock parent(L"Doc");
    mgr.DoDataExchange(parent, false);
    return parent;
  }

  FakePlotOwner m_owner;
};

TEST_F(DataManagerTest, CurveIdsAreStableAndInvalidKeysGiveFreshIds) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  const long a = mgr.GetCurveDataSourceID(7, 1);
  EXPECT_EQ(mgr.GetCurveDataSourceID(7, 1), a);
  EXPECT_EQ(mgr.GetCurveDataSourceID(7, 1, id::invalidID), a);
  const long sub = mgr.GetCurveDataSourceID(7, 1, 3);
  EXPECT_NE(sub, a);
  EXPECT_EQ(mgr.GetTotalNumCurves(), 2);

  const long f1 = mgr.GetCurveDataSourceID(id::invalidID, 1);
  const long f2 = mgr.GetCurveDataSourceID(id::invalidID, 1);
  const long f3 = mgr.GetCurveDataSourceID(7, id::invalidID);
  EXPECT_NE(f1, f2);
  EXPECT_NE(f2, f3);
  EXPECT_NE(f1, a);
  EXPECT_EQ(mgr.GetTotalNumCurves(), 2);
  EXPECT_EQ(mgr.GetNumCurvesForTrace(7), 2);

  long t = 0, c = 0, s = 0;
  ASSERT_TRUE(mgr.GetTraceAndCurveIDFromCurveDataSourceID(t, c, s, sub));
  EXPECT_EQ(t, 7);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(s, 3);
  EXPECT_FALSE(mgr.GetTraceAndCurveIDFromCurveDataSourceID(t, c, f1));
}

TEST_F(DataManagerTest, StockIdsAreIssuedOncePerNameAndSurviveSaveAndReload) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  const long header = mgr.GetHeaderDataSource()->GetID();
  EXPECT_EQ(mgr.GetIDForStockSource(L"Header"), header);
  const long legend = mgr.GetIDForStockSource(L"Legend");
  const long axis = mgr.GetIDForStockSource(L"AxisY1");
  EXPECT_EQ(mgr.GetIDForStockSource(L"Legend"), legend);
  EXPECT_NE(legend, axis);
  EXPECT_NE(legend, header);

  io::CBlock saved = Saved(mgr);
  PlotDisplayDataManager back(nullptr, nullptr);
  back.GetIDForStockSource(L"Other");  // replaced by the saved map
  EXPECT_EQ(back.DoDataExchange(saved, true), 0);
  EXPECT_EQ(back.GetIDForStockSource(L"Legend"), legend);
  EXPECT_EQ(back.GetIDForStockSource(L"AxisY1"), axis);
  EXPECT_EQ(back.GetIDForStockSource(L"Header"), header);
  // New ids continue the saved numbering.
  const long fresh = back.GetIDForStockSource(L"Grid");
  EXPECT_GT(fresh, std::max({legend, axis, header}));
}

// The X-axis row is the one row that holds no curve; when the curves do not tell it, the first.
TEST_F(DataManagerTest, ASavedXAxisRowThatIsNoneOfThePlotsRowsOrACurvesTakesTheXAxisRow) {
  struct Case {
    long saved;
    std::vector<long> rows;
    std::vector<long> curveRows;
    long taken;
  };
  const Case cases[] = {
      {.saved = 24, .rows = {6, 24}, .curveRows = {}, .taken = 24},
      {.saved = id::invalidID, .rows = {}, .curveRows = {}, .taken = id::invalidID},
      {.saved = id::invalidID, .rows = {6, 24}, .curveRows = {}, .taken = 6},
      {.saved = 0, .rows = {6, 24}, .curveRows = {}, .taken = 6},
      {.saved = 7, .rows = {6, 24}, .curveRows = {}, .taken = 6},
      {.saved = 2147483648L, .rows = {6, 24}, .curveRows = {}, .taken = 6},
      {.saved = 5, .rows = {}, .curveRows = {}, .taken = id::invalidID},
      // The row of no curve is told apart: another row, none and one past the last take it.
      {.saved = 37, .rows = {6, 24, 37}, .curveRows = {24, 37}, .taken = 6},
      {.saved = 24, .rows = {6, 24, 37}, .curveRows = {24, 37}, .taken = 6},
      {.saved = 6, .rows = {6, 24, 37}, .curveRows = {24, 37}, .taken = 6},
      {.saved = id::invalidID, .rows = {6, 24, 37}, .curveRows = {24, 37}, .taken = 6},
      {.saved = 38, .rows = {6, 24, 37}, .curveRows = {24, 37}, .taken = 6},
      {.saved = 38, .rows = {6, 24, 37}, .curveRows = {6, 24}, .taken = 37},
      // Every row holds a curve, or two hold none: nothing tells, a row stands.
      {.saved = 24, .rows = {6, 24}, .curveRows = {6, 24}, .taken = 24},
      {.saved = 24, .rows = {6, 24, 37}, .curveRows = {24}, .taken = 24},
      {.saved = 25, .rows = {6, 24, 37}, .curveRows = {24}, .taken = 6},
  };
  for (const Case& c : cases) {
    PlotDisplayDataManager saved(nullptr, nullptr);
    const io::CBlock whole = Saved(saved);
    const auto* data = dynamic_cast<const io::CBlock*>(
        whole.Find(L"PlotDisplayDataManager", io::CBlock_item::kBlockItem));
    ASSERT_NE(data, nullptr);
    io::CBlock rebuilt(L"PlotDisplayDataManager");
    for (const auto& item : *data)
      if (item->GetName() != AString(L"XAxisStackID")) rebuilt.Add(item->Clone());
    rebuilt << io::CBlock_named_value(L"XAxisStackID", io::CBlock_value(c.saved));
    io::CBlock block(whole.GetName());
    block << rebuilt;
    PlotDisplayDataManager read(nullptr, nullptr);
    read.DoDataExchange(block, true);
    GetRecordingMessageManager().Clear();
    EXPECT_EQ(read.RepairXAxisStackID(c.rows, c.curveRows), c.saved != c.taken) << c.saved;
    if (c.saved != c.taken) {
      EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
                (std::vector<AString>{L"XAxisStackID", AString::Format(L"%ld", c.saved),
                                      AString::Format(L"%ld", c.taken)}));
    } else {
      EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u) << c.saved;
    }
    if (c.taken != id::invalidID) {
      EXPECT_EQ(read.GetXAxisStackID(), c.taken) << c.saved;
    }
  }
}

TEST_F(DataManagerTest, SavedModelReadsBackWhole) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  mgr.GetCurveDataSourceID(7, 1);
  mgr.GetCurveDataSourceID(7, 2, 5);
  mgr.GetIDForStockSource(L"Legend");
  const long stack = mgr.GetXAxisStackID();
  EXPECT_EQ(mgr.GetXAxisStackID(), stack);
  const long sv = mgr.GetSubViewID(static_cast<PlotType>(21), 3);
  EXPECT_EQ(mgr.GetSubViewID(static_cast<PlotType>(21), 3), sv);
  // Drawings are kept under a sub-view's key (a list under a key no sub-view has is damage).
  mgr.GetSubViewID(static_cast<PlotType>(1), 2);
  NoteDataSource probe(mgr.GetIDServer().GetNewID());
  const long dwg = mgr.GetDrawingIDForSource(static_cast<PlotType>(1), probe, 2);
  EXPECT_EQ(mgr.GetDrawingIDForSource(static_cast<PlotType>(1), probe, 2), dwg);
  mgr.SetRecordExpandedState(40, false);
  mgr.SetRecordExpandedState(41, false);
  mgr.SetRecordExpandedState(41, true);
  mgr.GetHeaderDataSourceForEdit()->SetCompanyName(L"Acme");

  io::CBlock first = Saved(mgr);
  PlotDisplayDataManager back(nullptr, nullptr);
  EXPECT_EQ(back.DoDataExchange(first, true), 0);
  EXPECT_EQ(Saved(back), first);
  EXPECT_EQ(back.GetCurveDataSourceID(7, 2, 5), mgr.GetCurveDataSourceID(7, 2, 5));
  EXPECT_EQ(back.GetXAxisStackID(), stack);
  EXPECT_EQ(back.GetSubViewID(static_cast<PlotType>(21), 3), sv);
  EXPECT_EQ(back.GetDrawingIDForSource(static_cast<PlotType>(1), probe, 2), dwg);
  EXPECT_FALSE(back.GetRecordExpandedState(40));
  EXPECT_TRUE(back.GetRecordExpandedState(41));
  EXPECT_EQ(back.GetHeaderDataSource()->GetCompanyName(), AString(L"Acme"));
  EXPECT_EQ(back.GetHeaderDataSource()->GetID(), mgr.GetHeaderDataSource()->GetID());
}

TEST_F(DataManagerTest, MissingBlockReadsNothing) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  const long legend = mgr.GetIDForStockSource(L"Legend");
  io::CBlock empty(L"Doc");
  EXPECT_EQ(mgr.DoDataExchange(empty, true), io::kReadNotFound);
  EXPECT_EQ(mgr.GetIDForStockSource(L"Legend"), legend);
}

TEST_F(DataManagerTest, OlderThreeLongIdMapItemsAndIllegalIds) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  io::CBlock parent = Saved(mgr);
  io::CBlockPtr dm(L"PlotDisplayDataManager");
  parent >> dm;
  io::CBlock edited(L"PlotDisplayDataManager");
  for (const auto& item : *dm) {
    if (item->GetName() != AString(L"SourceIDMap")) {
      edited.Add(item->Clone());
      continue;
    }
    io::CBlockPtr map(L"SourceIDMap");
    io::CBlockFuncPtr older(L"IDMapItem");
    *older << io::CBlock_value(7L) << io::CBlock_value(1L) << io::CBlock_value(42L);
    io::CBlockFuncPtr illegal(L"IDMapItem");
    *illegal << io::CBlock_value(8L) << io::CBlock_value(1L) << io::CBlock_value(id::invalidID)
             << io::CBlock_value(id::invalidID);
    *map << older << illegal;
    edited << map;
  }
  io::CBlock doc(L"Doc");
  doc << edited;
  PlotDisplayDataManager back(nullptr, nullptr);
  back.DoDataExchange(doc, true);
  EXPECT_EQ(back.GetTotalNumCurves(), 1);
  EXPECT_EQ(back.GetCurveDataSourceID(7, 1), 42);
  EXPECT_NE(back.GetCurveDataSourceID(8, 1), id::invalidID);
}

// --- Curves given back after a load

// A saved manager of two traces and two signals of a digital trace, read back and given keys in
// an order of a case: each saved key takes its own saved id, wherever it comes, and a key new
// to the file (another trace, curve or signal, fed before, among or instead of the saved ones)
// takes an id of its own, never a saved one. The manager then saves what one given the saved
// keys in the saved order, then the new ones, saves.
struct FeedOrder {
  const char* what;
  std::vector<SCurveID> keys;
};

class CurveFeedOrderTest : public DataManagerTest, public testing::WithParamInterface<FeedOrder> {
 protected:
  static std::vector<SCurveID> SavedKeys() {
    return {{1, 1, id::invalidID}, {2, 1, id::invalidID}, {3, 0, 2}, {3, 0, 5}};
  }
  static bool IsSaved(const SCurveID& key) {
    const std::vector<SCurveID> saved = SavedKeys();
    return std::find(saved.begin(), saved.end(), key) != saved.end();
  }
  static std::unique_ptr<PlotDisplayDataManager> Load(const io::CBlock& saved) {
    io::CBlock copy(saved);
    auto mgr = std::make_unique<PlotDisplayDataManager>(nullptr, nullptr);
    EXPECT_EQ(mgr->DoDataExchange(copy, true), 0);
    return mgr;
  }
};

TEST_P(CurveFeedOrderTest, EachSavedCurveTakesItsOwnIdAndANewOneNone) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  std::map<SCurveID, long> savedIDs;
  for (const SCurveID& key : SavedKeys())
    savedIDs[key] = mgr.GetCurveDataSourceID(key.traceID, key.curveID, key.subID);
  const io::CBlock saved = Saved(mgr);

  GetRecordingMessageManager().Clear();
  std::unique_ptr<PlotDisplayDataManager> fed = Load(saved);
  std::set<long> newIDs;
  for (const SCurveID& key : GetParam().keys) {
    SCOPED_TRACE(testing::Message() << key.traceID << " " << key.curveID << " " << key.subID);
    const long id = fed->GetCurveDataSourceID(key.traceID, key.curveID, key.subID);
    if (IsSaved(key)) {
      EXPECT_EQ(id, savedIDs[key]);
    } else {
      EXPECT_TRUE(std::none_of(savedIDs.begin(), savedIDs.end(),
                               [id](const auto& entry) { return entry.second == id; }));
      EXPECT_TRUE(newIDs.insert(id).second);
    }
  }
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0);

  std::unique_ptr<PlotDisplayDataManager> inOrder = Load(saved);
  std::vector<SCurveID> keys = SavedKeys();
  for (const SCurveID& key : GetParam().keys)
    if (!IsSaved(key)) keys.push_back(key);
  for (const SCurveID& key : keys)
    inOrder->GetCurveDataSourceID(key.traceID, key.curveID, key.subID);
  EXPECT_EQ(io::CBlockText::Write(Saved(*fed)), io::CBlockText::Write(Saved(*inOrder)));
}

constexpr long kNoSub = id::invalidID;
INSTANTIATE_TEST_SUITE_P(
    Orders, CurveFeedOrderTest,
    testing::Values(FeedOrder{"SavedOrder", {{1, 1, kNoSub}, {2, 1, kNoSub}, {3, 0, 2}, {3, 0, 5}}},
                    FeedOrder{"Reversed", {{3, 0, 5}, {3, 0, 2}, {2, 1, kNoSub}, {1, 1, kNoSub}}},
                    FeedOrder{"NewTraceFirst", {{4, 1, kNoSub}, {1, 1, kNoSub}, {2, 1, kNoSub}}},
                    FeedOrder{"NewTraceInPlaceOfAMissingOne", {{9, 1, kNoSub}, {2, 1, kNoSub}}},
                    FeedOrder{"NewTraceOfIdZero", {{0, 1, kNoSub}, {2, 1, kNoSub}, {1, 1, kNoSub}}},
                    FeedOrder{"NewCurveOfASavedTrace", {{1, 2, kNoSub}, {1, 1, kNoSub}}},
                    FeedOrder{"NewSignalAmongSavedOnes", {{3, 0, 5}, {3, 0, 7}, {3, 0, 2}}},
                    FeedOrder{"NewVariationOfASavedTrace", {{3, 1, 2}, {3, 0, 2}}},
                    FeedOrder{"NothingSaved", {{5, 1, kNoSub}, {6, 0, 2}}}),
    [](const testing::TestParamInfo<FeedOrder>& info) { return std::string(info.param.what); });

// An entry of the older form (three numbers) among entries of four is a newer entry that lost a
// line: the signal it was saved for takes it back, said with the message. A curve of another
// trace of no sub-curve key never takes it.
TEST_F(DataManagerTest, AnEntryThatLostALineIsTakenBackByItsSignalOnly) {
  struct Case {
    const char* what;
    std::vector<long> damaged;  // the entry of signal (3, 0, 5), id 40, as the file holds it
    SCurveID other;             // a curve whose key differs from the one read in one part
    AString said;
  };
  const Case cases[] = {{"trace line lost", {0, 5, 40}, {9, 5, id::invalidID}, L"0 3"},
                        {"curve line lost", {3, 5, 40}, {3, 6, id::invalidID}, L"5 0"},
                        {"sub-curve line lost", {3, 0, 40}, {3, 1, id::invalidID}, L"-1 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    io::CBlock parent = Saved(*std::make_unique<PlotDisplayDataManager>(nullptr, nullptr));
    io::CBlockPtr dm(L"PlotDisplayDataManager");
    parent >> dm;
    io::CBlock edited(L"PlotDisplayDataManager");
    for (const auto& item : *dm) {
      if (item->GetName() != AString(L"SourceIDMap")) {
        edited.Add(item->Clone());
        continue;
      }
      io::CBlockPtr map(L"SourceIDMap");
      io::CBlockFuncPtr whole(L"IDMapItem");
      *whole << io::CBlock_value(3L) << io::CBlock_value(0L) << io::CBlock_value(2L)
             << io::CBlock_value(30L);
      io::CBlockFuncPtr damaged(L"IDMapItem");
      for (long value : c.damaged) *damaged << io::CBlock_value(value);
      *map << whole << damaged;
      edited << map;
    }
    io::CBlock doc(L"Doc");
    doc << edited;
    PlotDisplayDataManager back(nullptr, nullptr);
    back.DoDataExchange(doc, true);
    GetRecordingMessageManager().Clear();
    EXPECT_NE(back.GetCurveDataSourceID(c.other.traceID, c.other.curveID), 40);
    EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0);
    EXPECT_EQ(back.GetCurveDataSourceID(3, 0, 5), 40);
    EXPECT_EQ(back.GetCurveDataSourceID(3, 0, 2), 30);
    const MessageManager& messages = GetRecordingMessageManager();
    ASSERT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
    const std::vector<AString> args = messages.GetPostedMessage(0).GetArgs();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[1] + L" " + args[2], c.said);
  }
}

// --- Damaged ids of a saved manager

class DamagedIDsTest : public DataManagerTest {
 protected:
  // A plot with two axes, a grid, a legend and a curve, each with settings of its own.
  void SetUp() override {
    DataManagerTest::SetUp();
    PlotDisplayDataManager mgr(nullptr, nullptr);
    for (const wchar_t* name : {L"AxisX", L"AxisY1", L"Grid", L"Legend"})
      m_ids[name] = mgr.GetIDForStockSource(name);
    m_ids[L"Curve"] = mgr.GetCurveDataSourceID(7, 1);
    bool created = false;
    LineAxisRenderAttribute* axis = nullptr;
    for (const wchar_t* name : {L"AxisX", L"AxisY1"}) {
      ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttribForEdit(created, &axis, m_ids[name]));
      axis->SetManualTitle(name);
    }
    CartesianGridDescAttribute* grid = nullptr;
    ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttribForEdit(created, &grid, m_ids[L"Grid"]));
    grid->SetShowXMinor(false);
    LegendRenderAttribute* legend = nullptr;
    ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttribForEdit(created, &legend, m_ids[L"Legend"]));
    legend->SetShowTraceName(false);
    CurveRenderAttribute* curve = nullptr;
    ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttribForEdit(created, &curve, m_ids[L"Curve"]));
    // Listed sources, each drawn: two notes ("SourceID") with a marker ("MarkerID") between.
    for (const wchar_t* name : {L"Note1", L"m1", L"Note2"}) {
      const long id = mgr.GetIDServer().GetNewID();
      IPlotDataSource* source = name == std::wstring(L"m1")
                                    ? static_cast<IPlotDataSource*>(new CMarkerDataSource(id, &mgr))
                                    : new NoteDataSource(id);
      source->SetName(name);
      mgr.AddDefaultDataSource(source);
      m_listedDrawings.push_back(mgr.GetDrawingIDForSource(kPTCartesianPlot, *source, -1));
      m_listed.push_back(id);
    }
    // A view with a setting of its own, and the drawing of the legend in a rectangular plot.
    m_view = mgr.GetIDServer().GetNewID();
    auto* layout = new BasicLayoutAttribute;
    layout->SetLayoutRect(RECT{.left = 10, .top = 20, .right = 300, .bottom = 200});
    mgr.GetAttrManager()->SetViewAttrib(m_view, layout, m_ids[L"AxisX"]);
    NoteDataSource legendSource(m_ids[L"Legend"]);
    m_drawing = mgr.GetDrawingIDForSource(kPTCartesianPlot, legendSource, 0);
    m_saved = io::CBlockText::Write(Saved(mgr));
    m_next = mgr.GetIDServer().GetNewID();
  }

  // The saved text with every value saved under the key replaced (a real type for nan and
  // 1e308, as a damaged file would hold them).
  std::string Damaged(const std::string& key, const std::string& value) const {
    const bool real = value == "nan" || value == "1e308";
    const std::regex line("(\"" + key + "\" )(i32|i64|f64) \\S+");
    return std::regex_replace(m_saved, line, "$1" + std::string(real ? "f64 " : "i64 ") + value);
  }

  // Reads the text into a new manager; its saved text is compared with the undamaged one.
  std::unique_ptr<PlotDisplayDataManager> Load(const std::string& text) {
    io::CBlock block(L"Doc");
    EXPECT_EQ(io::CBlockText::Read(text, block), io::kReadOK);
    auto mgr = std::make_unique<PlotDisplayDataManager>(nullptr, nullptr);
    GetRecordingMessageManager().Clear();
    mgr->DoDataExchange(block, true);
    return mgr;
  }

  // The arguments of the one message 45181 posted.
  static std::vector<AString> RepairArgs() {
    const MessageManager& messages = GetRecordingMessageManager();
    EXPECT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
    if (messages.GetNumMessages() != 1) return {};
    return messages.GetPostedMessage(0).GetArgs();
  }

  // The ids of the listed sources, from the first.
  std::vector<long> ListedIDs(const PlotDisplayDataManager& mgr) const {
    std::vector<long> ids;
    for (const IPlotDataSource* source : mgr.GetSourceList()) ids.push_back(source->GetID());
    return ids;
  }

  std::map<AString, long> m_ids;
  std::vector<long> m_listed;  // Note1, m1, Note2
  std::vector<long> m_listedDrawings;
  long m_view = 0;
  long m_drawing = 0;
  long m_next = 0;
  std::string m_saved;
};

TEST_F(DamagedIDsTest, AStockIdThatCannotStandFindsItsOwnSettingsAgain) {
  const std::string grid = std::to_string(m_ids[L"Grid"]);
  const std::string curve = std::to_string(m_ids[L"Curve"]);
  const std::string next = std::to_string(m_next);
  struct Case {
    const char* name;
    std::string value;
    const char* read;
  };
  // Below the first id, at or above the next id (named nothing yet), beyond an int, no
  // integer, the id of a source of another kind, the id of a curve.
  for (const Case& c : {Case{.name = "AxisX", .value = "0", .read = "0"},
                        Case{.name = "AxisX", .value = "-1", .read = "-1"},
                        Case{.name = "AxisX", .value = next, .read = next.c_str()},
                        Case{.name = "AxisX", .value = "2147483647", .read = "2147483647"},
                        Case{.name = "AxisY1", .value = "2147483648", .read = "2147483648"},
                        Case{.name = "Grid", .value = "nan", .read = "nan"},
                        Case{.name = "Legend", .value = "1e308", .read = "1e+308"},
                        Case{.name = "AxisY1", .value = grid, .read = grid.c_str()},
                        Case{.name = "Legend", .value = curve, .read = curve.c_str()}}) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    const AString name = AString::FromUtf8(c.name);
    auto mgr = Load(Damaged(c.name, c.value));
    EXPECT_EQ(RepairArgs(), (std::vector<AString>{name, AString::FromUtf8(c.read),
                                                  AString::Format(L"%ld", m_ids[name])}));
    EXPECT_EQ(mgr->GetIDForStockSource(name), m_ids[name]);
    EXPECT_EQ(io::CBlockText::Write(Saved(*mgr)), m_saved);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Every id of a key damaged at once: the sources find the drawings waiting for them again, in
// the order both were made, and the file saves back whole.
TEST_F(DamagedIDsTest, ListedSourcesWithIdsThatCannotStandFindTheirDrawingsAgain) {
  const std::string next = std::to_string(m_next);
  const std::string first = std::to_string(m_listed[0]);
  const std::string curve = std::to_string(m_ids[L"Curve"]);
  const std::string axis = std::to_string(m_ids[L"AxisX"]);
  struct Case {
    const char* key;
    std::string value;
    const char* read;
    std::vector<long> repaired;  // the listed sources said repaired
  };
  const std::vector<long> notes = {m_listed[0], m_listed[2]};
  const std::vector<long> marker = {m_listed[1]};
  // No id, below the first id, at the next id (no drawing names it), beyond an int, no
  // integer, another note's id, a curve's and a stock source's.
  for (const Case& c :
       {Case{.key = "SourceID", .value = "-1", .read = "-1", .repaired = notes},
        Case{.key = "SourceID", .value = "0", .read = "0", .repaired = notes},
        Case{.key = "MarkerID", .value = next, .read = next.c_str(), .repaired = marker},
        Case{.key = "MarkerID", .value = "2147483647", .read = "2147483647", .repaired = marker},
        Case{.key = "SourceID", .value = "2147483648", .read = "2147483648", .repaired = notes},
        Case{.key = "MarkerID", .value = "nan", .read = "nan", .repaired = marker},
        Case{.key = "SourceID", .value = "1e308", .read = "1e+308", .repaired = notes},
        Case{.key = "SourceID", .value = first, .read = first.c_str(), .repaired = {m_listed[2]}},
        Case{.key = "MarkerID", .value = curve, .read = curve.c_str(), .repaired = marker},
        Case{.key = "MarkerID", .value = axis, .read = axis.c_str(), .repaired = marker}}) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    auto mgr = Load(Damaged(c.key, c.value));
    const MessageManager& messages = GetRecordingMessageManager();
    ASSERT_EQ(messages.GetNumMessages(), c.repaired.size());
    for (std::size_t i = 0; i < c.repaired.size(); ++i)
      EXPECT_EQ(messages.GetPostedMessage(i).GetArgs(),
                (std::vector<AString>{AString::FromUtf8(c.key), AString::FromUtf8(c.read),
                                      AString::Format(L"%ld", c.repaired[i])}));
    EXPECT_EQ(ListedIDs(*mgr), m_listed);
    EXPECT_EQ(io::CBlockText::Write(Saved(*mgr)), m_saved);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// The notes' ids and the legend's stock id damaged together: the legend's drawing is not taken
// for a note's, since its id holds the legend's settings; each finds its own again.
TEST_F(DamagedIDsTest, AListedAndAStockIdDamagedTogetherEachFindTheirOwnAgain) {
  for (const char* value : {"0", "nan"}) {
    SCOPED_TRACE(value);
    const std::regex line("(\"(SourceID|Legend)\" )i64 \\S+");
    const bool real = std::string(value) == "nan";
    auto mgr = Load(
        std::regex_replace(m_saved, line, std::string("$1") + (real ? "f64 " : "i64 ") + value));
    EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(),
              (std::vector<int>{45181, 45181, 45181}));
    EXPECT_EQ(ListedIDs(*mgr), m_listed);
    EXPECT_EQ(mgr->GetIDForStockSource(L"Legend"), m_ids[L"Legend"]);
    EXPECT_EQ(io::CBlockText::Write(Saved(*mgr)), m_saved);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Drawn ids above a next id damaged below them are the sources' own: the next id is repaired.
TEST_F(DamagedIDsTest, ListedSourceIdsThatStandAreKept) {
  auto low = Load(Damaged("NextUniqueID", "2"));
  EXPECT_EQ(ListedIDs(*low), m_listed);
  EXPECT_EQ(RepairArgs()[0], AString(L"NextUniqueID"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// When the drawings waiting do not tell which source meant which, the sources go with their
// drawings, each said dropped, and the plot saves back what reads back whole.
TEST_F(DamagedIDsTest, ListedSourcesThatCannotBeToldApartAreDroppedWithTheirDrawings) {
  // Three damaged ids, two drawings waiting (the last note's is gone).
  std::string text = std::regex_replace(Damaged("SourceID", "0"),
                                        std::regex("\"MarkerID\" i64 \\d+"), "\"MarkerID\" i64 0");
  text = std::regex_replace(text,
                            std::regex("\n *: i64 " + std::to_string(m_listed[2]) + "\n *: i64 " +
                                       std::to_string(m_listedDrawings[2]) + "\n"),
                            "\n");
  auto mgr = Load(text);
  const MessageManager& messages = GetRecordingMessageManager();
  ASSERT_EQ(messages.GetNumMessages(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(messages.GetPostedMessage(i).GetArgs(),
              (std::vector<AString>{i == 1 ? L"MarkerID" : L"SourceID", L"0", L"dropped"}));
  EXPECT_TRUE(mgr->GetSourceList().empty());
  const std::string saved = io::CBlockText::Write(Saved(*mgr));
  auto back = Load(saved);
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
  EXPECT_EQ(io::CBlockText::Write(Saved(*back)), saved);
  // The drawings waiting went: a source of the first note's id is drawn anew.
  NoteDataSource note(m_listed[0]);
  EXPECT_NE(back->GetDrawingIDForSource(kPTCartesianPlot, note, -1), m_listedDrawings[0]);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Sources of a kind of their own whose settings show no class of their own: a subplot index that
// axes carry too (the eye's histogram), that and a drawing (the eye's mask), a drawing with a
// place in a view (the data table). A damaged id finds the one source nobody claims again, with
// its drawing and the drawing's place; two damaged ids cannot tell theirs apart and take new ones.
TEST_F(DamagedIDsTest, AStockIdOfAKindOfItsOwnFindsTheOneUnclaimedSourceAgain) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  std::map<AString, long> ids;
  for (const wchar_t* name : {L"AxisX", L"EyeHistogram", L"EyeMask", L"DataTable"})
    ids[name] = mgr.GetIDForStockSource(name);
  for (const wchar_t* name : {L"AxisX", L"EyeHistogram", L"EyeMask"})
    MapAttribute::TagInt(*mgr.GetDocAttrServer(), ids[name], L"eye.subplot", 0);
  const long view = mgr.GetIDServer().GetNewID();
  NoteDataSource mask(ids[L"EyeMask"]);
  NoteDataSource table(ids[L"DataTable"]);
  mgr.GetDrawingIDForSource(kPTDataTable, mask, -1);
  const long tableDrawing = mgr.GetDrawingIDForSource(kPTDataTable, table, -1);
  auto* place = new OverlayLayoutAttribute;
  place->SetLayout(RECT{.left = 5, .top = 6, .right = 70, .bottom = 80}, true, true);
  mgr.GetAttrManager()->SetViewAttrib(view, place, tableDrawing);
  m_saved = io::CBlockText::Write(Saved(mgr));
  const std::string next = std::to_string(mgr.GetIDServer().GetNewID());
  // An id the plot gives a drawing is no source's either.
  const std::string drawing = std::to_string(tableDrawing);

  for (const char* name : {"EyeHistogram", "EyeMask", "DataTable"}) {
    const AString key = AString::FromUtf8(name);
    for (const std::string& value :
         {std::string("-1"), std::string("0"), next, drawing, std::string("2147483647"),
          std::string("2147483648"), std::string("nan"), std::string("1e308")}) {
      SCOPED_TRACE(std::string(name) + " " + value);
      auto back = Load(Damaged(name, value));
      const std::vector<AString> args = RepairArgs();
      ASSERT_EQ(args.size(), 3u);
      EXPECT_EQ(args[0], key);
      EXPECT_EQ(args[2], AString::Format(L"%ld", ids[key]));
      EXPECT_EQ(back->GetIDForStockSource(key), ids[key]);
      EXPECT_EQ(back->GetDrawingIDForSource(kPTDataTable, table, -1), tableDrawing);
      EXPECT_EQ(io::CBlockText::Write(Saved(*back)), m_saved);
    }
  }

  // Both eye parts damaged: they take the two ids nobody claims in the order the eye makes
  // them, histogram first.
  const std::regex line("(\"Eye(Histogram|Mask)\" )i64 \\S+");
  auto both = Load(std::regex_replace(m_saved, line, "$1i64 -1"));
  const MessageManager& messages = GetRecordingMessageManager();
  ASSERT_EQ(messages.GetMessageIDs(), (std::vector<int>{45181, 45181}));
  EXPECT_EQ(messages.GetPostedMessage(0).GetArgs(),
            (std::vector<AString>{L"EyeHistogram", L"-1",
                                  AString::Format(L"%ld", ids[L"EyeHistogram"])}));
  EXPECT_EQ(messages.GetPostedMessage(1).GetArgs(),
            (std::vector<AString>{L"EyeMask", L"-1", AString::Format(L"%ld", ids[L"EyeMask"])}));
  EXPECT_EQ(io::CBlockText::Write(Saved(*both)), m_saved);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DamagedIDsTest, AStockIdInRangeOfItsOwnKindIsKept) {
  // Nothing of the legend's settings lies unclaimed: a saved legend without settings is whole.
  PlotDisplayDataManager mgr(nullptr, nullptr);
  const long legend = mgr.GetIDForStockSource(L"Legend");
  mgr.GetIDForStockSource(L"Grid");
  const std::string saved = io::CBlockText::Write(Saved(mgr));
  auto back = Load(saved);
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
  EXPECT_EQ(back->GetIDForStockSource(L"Legend"), legend);
  EXPECT_EQ(io::CBlockText::Write(Saved(*back)), saved);
}

// With the next id damaged, no id a sound plot holds lies at or above the largest next id a plot
// saves: a stock id there is repaired, one just below stands, and no id past an int is handed
// out either way.
TEST_F(DamagedIDsTest, WithTheNextIdDamagedNoIdAtTheTopOfTheRangeStands) {
  const long cap = PlotDisplayDataManager::kLastSavedNextID;
  struct Case {
    long axisID;  // the axis's saved id
    bool repaired;
  };
  for (const Case& c :
       {Case{.axisID = cap - 1, .repaired = false}, Case{.axisID = cap, .repaired = true},
        Case{.axisID = PlotDisplayDataManager::kLastID, .repaired = true}}) {
    SCOPED_TRACE(c.axisID);
    const std::regex next("(\"NextUniqueID\" )i64 \\S+");
    const std::regex axis("(\"AxisX\" )i64 \\S+");
    std::string text = std::regex_replace(m_saved, next, "$1i64 2147483647");
    text = std::regex_replace(text, axis, "$1i64 " + std::to_string(c.axisID));
    auto mgr = Load(text);
    const long axisID = mgr->GetIDForStockSource(L"AxisX");
    EXPECT_EQ(axisID, c.repaired ? m_ids[L"AxisX"] : c.axisID);
    const long handedOut = mgr->GetIDServer().GetNewID();
    EXPECT_GT(handedOut, c.repaired ? m_next - 1 : c.axisID);
    EXPECT_LE(handedOut, cap);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DamagedIDsTest, ADamagedNextIdIsRepairedToTheNextFreeOne) {
  const long highest = m_next - 1;
  ASSERT_EQ(highest, m_drawing);
  const std::string next = std::to_string(m_next);
  for (const std::string& value :
       {std::string("-1"), std::string("0"), std::to_string(highest), std::string("2147483647"),
        std::to_string(PlotDisplayDataManager::kLastSavedNextID + 1), std::string("2147483648"),
        std::string("nan"), std::string("1e308")}) {
    SCOPED_TRACE(value);
    auto mgr = Load(Damaged("NextUniqueID", value));
    const std::vector<AString> args = RepairArgs();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], AString(L"NextUniqueID"));
    EXPECT_EQ(args[2], AString::FromUtf8(next));
    EXPECT_EQ(mgr->GetIDServer().GetNewID(), m_next);
  }
  // The next id above every id in use, up to the last one that leaves room, is the file's.
  for (const long kept : {m_next, PlotDisplayDataManager::kLastSavedNextID}) {
    auto mgr = Load(Damaged("NextUniqueID", std::to_string(kept)));
    EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u) << kept;
    EXPECT_EQ(mgr->GetIDServer().GetNewID(), kept);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DamagedIDsTest, SettingsOfADamagedViewOrPlotTypeGoToTheFirstOneAskingForThem) {
  const std::string next = std::to_string(m_next);
  for (const char* value : {"-1", "0", next.c_str(), "2147483648", "nan"}) {
    SCOPED_TRACE(value);
    auto view = Load(Damaged("ItemID", value));
    EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
    const BasicLayoutAttribute* layout = nullptr;
    bool fromView = false;
    ASSERT_TRUE(view->GetAttrManager()->GetViewAttrib(m_view, &layout, m_ids[L"AxisX"], fromView));
    EXPECT_TRUE(fromView);
    EXPECT_EQ(RepairArgs()[2], AString::Format(L"%ld", m_view));
    EXPECT_EQ(io::CBlockText::Write(Saved(*view)), m_saved);

    auto plotType = Load(Damaged("ID", value));
    NoteDataSource legendSource(m_ids[L"Legend"]);
    EXPECT_EQ(plotType->GetDrawingIDForSource(kPTCartesianPlot, legendSource, 0), m_drawing);
    EXPECT_EQ(RepairArgs()[2], AString(L"1"));
    EXPECT_EQ(io::CBlockText::Write(Saved(*plotType)), m_saved);
  }
  // A view id in range below the next id is the view's, and a plot type is kept as saved.
  auto whole = Load(m_saved);
  EXPECT_NE(whole->GetAttrManager()->FindViewAttribStore(m_view), nullptr);
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Settings set aside at load that no view or plot type took by the save are not saved, and
// that is said once, when they are dropped.
TEST_F(DamagedIDsTest, SettingsThatNothingTookAreDroppedFromTheSaveWithTheMessage) {
  const std::string next = std::to_string(m_next);
  for (const char* key : {"ItemID", "ID"}) {
    for (const char* value : {"-1", "0", next.c_str(), "2147483648", "nan"}) {
      SCOPED_TRACE(std::string(key) + " " + value);
      auto mgr = Load(Damaged(key, value));
      EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
      const std::string saved = io::CBlockText::Write(Saved(*mgr));
      EXPECT_EQ(RepairArgs(), (std::vector<AString>{AString::FromUtf8(key),
                                                    AString::FromUtf8(value), L"dropped"}));
      GetRecordingMessageManager().Clear();
      EXPECT_EQ(io::CBlockText::Write(Saved(*mgr)), saved);
      EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
    }
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Every settings owner id damaged at once: each block goes back to the id of the kind that keeps
// its class (the axes' in the order they were saved), and the plot's settings save back whole.
// The view's layout is kept under an axis id, which no layout belongs to: it is dropped, said,
// or, read under the plot's id, kept there.
TEST_F(DamagedIDsTest, EveryOwnerIdDamagedAtOnceGoesBackToTheIdOfItsKind) {
  auto docSettings = [](const std::string& text) {
    const std::size_t from = text.find("\"DocAttributes\"");
    return text.substr(from, text.find("\"DocDefaultAttributes\"") - from);
  };
  const std::string next = std::to_string(m_next);
  for (const auto& [value, read] :
       std::vector<std::pair<std::string, std::string>>{{"-1", "-1"},
                                                        {"0", "0"},
                                                        {next, next},
                                                        {"2147483648", "2147483648"},
                                                        {"nan", "nan"},
                                                        {"1e308", "1e+308"}}) {
    SCOPED_TRACE(value);
    auto mgr = Load(Damaged("DataSourceID", value));
    std::set<long> taken;
    const MessageManager& messages = GetRecordingMessageManager();
    for (std::size_t i = 0; i < messages.GetNumMessages(); ++i) {
      const std::vector<AString> args = messages.GetPostedMessage(i).GetArgs();
      ASSERT_EQ(args.size(), 3u);
      EXPECT_EQ(args[0], AString(L"DataSourceID"));
      EXPECT_EQ(args[1], AString::FromUtf8(read));
      long id = 0;
      EXPECT_TRUE(args[2].IsNumber(id)) << args[2].ToUtf8();
      taken.insert(id);
    }
    EXPECT_EQ(taken, (std::set<long>{m_ids[L"AxisX"], m_ids[L"AxisY1"], m_ids[L"Grid"],
                                     m_ids[L"Legend"], m_ids[L"Curve"]}));
    const LineAxisRenderAttribute* axis = nullptr;
    ASSERT_TRUE(mgr->GetDocAttrServer()->GetAttrib(&axis, m_ids[L"AxisY1"]));
    AString title;
    axis->GetManualTitle(title);
    EXPECT_EQ(title, AString(L"AxisY1"));
    GetRecordingMessageManager().Clear();
    const std::string saved = io::CBlockText::Write(Saved(*mgr));
    EXPECT_EQ(docSettings(saved), docSettings(m_saved));
    if (value == "-1") {
      EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);  // kept as the plot's
    } else {
      EXPECT_EQ(RepairArgs(),
                (std::vector<AString>{L"DataSourceID", AString::FromUtf8(read), L"-"}));
    }
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DamagedIDsTest, TheDocumentServersViewIdIsNoneOrAnIntId) {
  for (const auto& [value, repaired] :
       std::vector<std::pair<std::string, bool>>{{"-1", false},
                                                 {"2147483647", false},
                                                 {"-2", true},
                                                 {"2147483648", true},
                                                 {"nan", true},
                                                 {"1e308", true}}) {
    Load(Damaged("ViewID", value));
    EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), repaired ? 1u : 0u) << value;
  }
}

TEST_F(DataManagerTest, ListedSourcesAreFoundNamedAndOwned) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  io::CBlock saved = BlockWithNotes({L"Note1", L"Note2"});
  mgr.DoDataExchange(saved, true);
  ASSERT_EQ(mgr.GetSourceList().size(), 2u);
  ASSERT_NE(mgr.GetPlotDataSource(101), nullptr);
  EXPECT_EQ(mgr.GetPlotDataSource(101)->GetName(), AString(L"Note2"));
  EXPECT_EQ(mgr.GetPlotDataSource(mgr.GetHeaderDataSource()->GetID()), nullptr);

  std::list<const IPlotDataSource*> all;
  EXPECT_EQ(mgr.GetAllSources(all), 3);
  EXPECT_EQ(all.front(), mgr.GetHeaderDataSource());

  mgr.AddTempName(L"m1");
  std::list<AString> names;
  mgr.GetAllNames(names);
  EXPECT_EQ(names, (std::list<AString>{L"Note1", L"Note2", L"m1"}));
  mgr.ClearTempName();
  // The manager deletes the listed notes when it goes (the leak check of the sanitizer build
  // sees them otherwise).
}

TEST_F(DataManagerTest, UniqueNamesNeverRepeat) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  io::CBlock saved = BlockWithNotes({L"Note1", L"Note3", L"MX1", L"MX4"});
  mgr.DoDataExchange(saved, true);
  // Mode 1 fills the smallest free index; mode 0 goes above the highest one in use.
  EXPECT_EQ(mgr.GetUniqueName(L"Note", 1), AString(L"Note2"));
  EXPECT_EQ(mgr.GetUniqueName(L"MX", 0), AString(L"MX5"));

  std::set<AString> handedOut;
  for (const auto& [base, mode] : std::vector<std::pair<const wchar_t*, int>>{
           {L"m", 1}, {L"Note", 1}, {L"MX", 0}, {L"m", 1}, {L"Note", 1}, {L"MX", 0}, {L"m", 1}}) {
    AString name = mgr.GetUniqueName(base, mode);
    EXPECT_TRUE(mgr.IsNameUnique(name));
    EXPECT_TRUE(handedOut.insert(name).second) << name.ToUtf8();
    mgr.AddTempName(name);  // reserved as a script command does
  }
  std::list<AString> names;
  mgr.GetAllNames(names);
  for (const AString& n : handedOut) {
    EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n.ToUtf8();
  }
}

TEST_F(DataManagerTest, PasteNameServerRemembersWhatItHandsOut) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  io::CBlock saved = BlockWithNotes({L"Note1"});
  mgr.DoDataExchange(saved, true);
  UtilVelmarNameServer names(mgr);
  EXPECT_EQ(names.GetUniqueName(AString(L"Note")), AString(L"Note2"));
  EXPECT_EQ(names.GetUniqueName(AString(L"Note")), AString(L"Note3"));
  EXPECT_FALSE(names.IsNameUnique(L"Note1"));
  EXPECT_TRUE(mgr.IsNameUnique(L"Note2"));  // the plot's own names are untouched
}

TEST_F(DataManagerTest, EnumSchemeManagerOnlyForReportKinds4And12) {
  for (int kind : {0, 4, 8, 12, 13}) {
    m_owner.m_reportKind = kind;
    PlotDisplayDataManager mgr(&m_owner, nullptr);
    EXPECT_EQ(mgr.GetEnumDisplaySchemeManager() != nullptr, kind == 4 || kind == 12) << kind;
  }
  PlotDisplayDataManager noOwner(nullptr, nullptr);
  EXPECT_EQ(noOwner.GetEnumDisplaySchemeManager(), nullptr);
}

TEST_F(DataManagerTest, AccumulateModeIsOffForReportKinds8And12) {
  for (int kind : {0, 8, 12}) {
    m_owner.m_reportKind = kind;
    PlotDisplayDataManager mgr(&m_owner, nullptr);
    mgr.SetAccumulateOption(false, 4);
    EXPECT_TRUE(mgr.ToggleAccumulateMode());
    bool on = false;
    int depth = -1;
    mgr.GetAccumulateOption(on, depth);
    const bool allowed = kind != 8 && kind != 12;
    EXPECT_EQ(mgr.GetAccumulateMode(), allowed) << kind;
    EXPECT_EQ(on, allowed);
    EXPECT_EQ(depth, allowed ? 4 : 0);
  }
}

TEST_F(DataManagerTest, KindPredicates) {
  for (long k : {0L, 6L, 7L, 12L, 13L, 14L})
    EXPECT_FALSE(PlotDisplayDataManager::DoesSupportTraceCharacteristics(k)) << k;
  for (long k : {1L, 5L, 15L})
    EXPECT_TRUE(PlotDisplayDataManager::DoesSupportTraceCharacteristics(k));
  for (long k : {4L, 6L, 7L, 12L})
    EXPECT_FALSE(PlotDisplayDataManager::DoesSupportDeltaMarkers(k)) << k;
  for (long k : {0L, 5L, 13L}) EXPECT_TRUE(PlotDisplayDataManager::DoesSupportDeltaMarkers(k));
}

TEST_F(DataManagerTest, HostDefaultsGoToTheDocumentDefaults) {
  FakePlotDefaults defaults;
  defaults.m_showAxisTitle = false;
  defaults.m_legendDockMode = DM_LEFT;
  PlotDisplayDataManager mgr(nullptr, &defaults);
  const LineAxisRenderAttribute* axis = nullptr;
  ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttrib(&axis, 12345));
  EXPECT_FALSE(axis->GetShowAxisTitle());
  const LegendRenderAttribute* legend = nullptr;
  ASSERT_TRUE(mgr.GetDocAttrServer()->GetAttrib(&legend, 12345));
  EXPECT_EQ(DM_LEFT, legend->GetDockMode());
  LineAxisRenderAttribute* explicitAxis = nullptr;
  EXPECT_FALSE(mgr.GetAttrManager()->GetExplicitDocAttrib(&explicitAxis, id::invalidID));
}

TEST_F(DataManagerTest, OwnerIsSetOnceAndNeverNull) {
  PlotDisplayDataManager mgr(nullptr, nullptr);
  EXPECT_EQ(mgr.GetOwnerID(), id::invalidID);
  mgr.SetIPlotOwner(nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("pIPlotOwner"));
  mgr.SetIPlotOwner(&m_owner);
  EXPECT_EQ(mgr.GetIPlotOwner(), &m_owner);
  EXPECT_EQ(mgr.GetOwnerID(), m_owner.GetID());
  FakePlotOwner other;
  mgr.SetIPlotOwner(&other);
  EXPECT_TRUE(diag::AssertSink::Has("m_plotOwner == 0"));
}

TEST_F(DataManagerTest, NewCurvesTakeTheNextUserStyleAcrossPlots) {
  PlotDisplayDataManager first(nullptr, nullptr), second(nullptr, nullptr);
  EXPECT_TRUE(first.CreateAttributesForCurve(7, 1));
  EXPECT_TRUE(second.CreateAttributesForCurve(7, 1));
  EXPECT_TRUE(first.CreateAttributesForCurve(7, 1));  // has one already: the counter stays
  EXPECT_TRUE(first.CreateAttributesForCurve(7, 2));
  const auto& user = PlotUserAttributeManager::Instance();
  auto colorOf = [](PlotDisplayDataManager& mgr, long traceID, long curveID) {
    CurveRenderAttribute* attr = nullptr;
    EXPECT_TRUE(mgr.GetAttrManager()->GetExplicitDocAttrib(
        &attr, mgr.GetCurveDataSourceID(traceID, curveID)));
    return attr ? attr->GetSymbolColor() : COLORREF(0xFFFFFFFF);
  };
  for (auto [mgr, curve, style] : std::vector<std::tuple<PlotDisplayDataManager*, long, long>>{
           {&first, 1, 1}, {&second, 1, 2}, {&first, 2, 3}}) {
    const CurveRenderAttribute* expected = nullptr;
    ASSERT_TRUE(user.GetUserAttrib(&expected, style));
    EXPECT_EQ(colorOf(*mgr, 7, curve), expected->GetSymbolColor()) << style;
  }
}

class DataManagerDocTest : public PlotModuleTest {};

TEST_F(DataManagerDocTest, AccumulatedCurvesKeepTheirTraceAndCurve) {
  auto plot = CreatePlot(&m_owner);
  PlotDisplayDataManager mgr(&m_owner, nullptr);
  const long old = mgr.GetCurveDataSourceID(7, 1);
  // Renumbering needs a managed document.
  EXPECT_EQ(mgr.UpdateCurveDataSourceIDForAccumulate(7, 1, old), id::invalidID);
  mgr.StartManagingPlotDoc(Doc(*plot));
  const long fresh = mgr.UpdateCurveDataSourceIDForAccumulate(7, 1, old);
  ASSERT_NE(fresh, id::invalidID);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(mgr.GetCurveDataSourceID(7, 1), fresh);
  EXPECT_TRUE(mgr.IsAccumulatedCurveID(old));
  EXPECT_FALSE(mgr.IsAccumulatedCurveID(fresh));
  for (long id : {old, fresh}) {
    long t = 0, c = 0;
    ASSERT_TRUE(mgr.GetTraceAndCurveIDFromCurveDataSourceID(t, c, id));
    EXPECT_EQ(t, 7);
    EXPECT_EQ(c, 1);
  }
  EXPECT_EQ(mgr.GetNumCurvesForTrace(7), 1);
  std::set<long> traces;
  mgr.GetTraceIDsFromCurveDataSourceIDs(traces, {old, fresh});
  EXPECT_EQ(traces, std::set<long>{7});
  std::vector<long> curves;
  mgr.GetAllCurvesForGivenTraces(curves, {7}, true);
  EXPECT_EQ(curves, (std::vector<long>{fresh, old}));
  mgr.StopManagerPlotDoc(Doc(*plot));
}

}  // namespace
