// The attribute store: stored objects keep their address, ids are cleared, cloned and
// re-keyed, and the store saves and reads back its attributes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeStore.h"

namespace {

using AttributeStoreTest = AttributeTest;

CurveRenderAttribute* Curve(int frequency) {
  auto* curve = new CurveRenderAttribute();
  curve->SetCurveSymbolFrequency(frequency);
  return curve;
}

int FrequencyOf(const PlotAttributeStore& store, long id) {
  const CurveRenderAttribute* curve = nullptr;
  return store.GetAttrib(&curve, id) ? curve->GetCurveSymbolFrequency() : -1;
}

TEST_F(AttributeStoreTest, EmptyStoreFindsNothing) {
  PlotAttributeStore store;
  CurveRenderAttribute* curve = Curve(1);  // a non-null start value that must be cleared
  CurveRenderAttribute* out = curve;
  EXPECT_FALSE(store.GetAttrib(&out, 1));
  EXPECT_EQ(nullptr, out);
  delete curve;
}

TEST_F(AttributeStoreTest, SetTwiceKeepsTheFirstObjectWithTheNewValues) {
  PlotAttributeStore store;
  CurveRenderAttribute* first = Curve(3);
  ASSERT_TRUE(store.SetAttrib(first, 7));
  ASSERT_TRUE(store.SetAttrib(Curve(9), 7));
  CurveRenderAttribute* found = nullptr;
  ASSERT_TRUE(store.GetAttrib(&found, 7));
  EXPECT_EQ(first, found);
  EXPECT_EQ(9, found->GetCurveSymbolFrequency());
}

TEST_F(AttributeStoreTest, NullAttributeIsRefused) {
  PlotAttributeStore store;
  EXPECT_FALSE(store.SetAttrib(static_cast<CurveRenderAttribute*>(nullptr), 1));
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Ignoring null attributes\")"));
}

TEST_F(AttributeStoreTest, ClearAllAttribsForIDRemovesTheIdFromEveryClassOnly) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(1), 1);
  store.SetAttrib(Curve(2), 2);
  store.SetAttrib(new CurveCartesianAttribute(), 1);
  store.ClearAllAttribsForID(1);
  const CurveCartesianAttribute* cart = nullptr;
  EXPECT_FALSE(store.GetAttrib(&cart, 1));
  EXPECT_EQ(-1, FrequencyOf(store, 1));
  EXPECT_EQ(2, FrequencyOf(store, 2));
  // The class left without attributes is not saved as an empty entry, which would not come
  // back from the file: saved, read and saved again, the store writes the same.
  io::CBlock block(L"Parent");
  store.DoDataExchange(block, false);
  EXPECT_EQ(1u, Sub(block, L"PlotAttributeStoreMap").Size());
  PlotAttributeStore back;
  io::CBlock text = ThroughText(block);
  EXPECT_EQ(0, back.DoDataExchange(text, true));
  io::CBlock again(L"Parent");
  back.DoDataExchange(again, false);
  EXPECT_EQ(io::CBlockText::Write(block), io::CBlockText::Write(again));
}

TEST_F(AttributeStoreTest, CloneAttribsForIDCopiesAndKeepsTheSource) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(4), 1);
  CurveRenderAttribute* target = Curve(8);
  store.SetAttrib(target, 2);

  store.CloneAttribsForID(1, 1);
  EXPECT_TRUE(diag::AssertSink::Has("Cloning the attributes of an id onto the same id"));
  EXPECT_EQ(4, FrequencyOf(store, 1));

  store.CloneAttribsForID(1, 2);
  store.CloneAttribsForID(1, 3);
  EXPECT_EQ(4, FrequencyOf(store, 1));
  EXPECT_EQ(4, FrequencyOf(store, 2));
  EXPECT_EQ(4, FrequencyOf(store, 3));
  // The target's stored object took the value, so pointers to it stay valid.
  EXPECT_EQ(4, target->GetCurveSymbolFrequency());
}

// What a source out of the plot leaves is moved aside and back: the objects themselves, so that
// pointers to them stay valid, and the store it left saves as one that never held the id.
TEST_F(AttributeStoreTest, MoveAttribsForIDMovesTheObjectsAndLeavesNoEmptyClass) {
  PlotAttributeStore store;
  CurveRenderAttribute* moved = Curve(5);
  store.SetAttrib(moved, 1);
  store.SetAttrib(new CurveCartesianAttribute(), 1);
  store.SetAttrib(Curve(6), 2);
  io::CBlock before(L"Parent");
  PlotAttributeStore without;
  without.SetAttrib(Curve(6), 2);
  without.DoDataExchange(before, false);

  PlotAttributeStore aside;
  store.MoveAttribsForID(1, aside);
  io::CBlock after(L"Parent");
  store.DoDataExchange(after, false);
  EXPECT_EQ(io::CBlockText::Write(before), io::CBlockText::Write(after));
  CurveRenderAttribute* found = nullptr;
  ASSERT_TRUE(aside.GetAttrib(&found, 1));
  EXPECT_EQ(moved, found);
  EXPECT_FALSE(aside.IsEmpty());

  // Back again: the same object; an attribute the id got meanwhile takes the moved value.
  store.SetAttrib(Curve(9), 1);
  CurveRenderAttribute* meanwhile = nullptr;
  ASSERT_TRUE(store.GetAttrib(&meanwhile, 1));
  aside.MoveAttribsForID(1, store);
  EXPECT_TRUE(aside.IsEmpty());
  EXPECT_EQ(5, FrequencyOf(store, 1));
  ASSERT_TRUE(store.GetAttrib(&found, 1));
  EXPECT_EQ(meanwhile, found);
  const CurveCartesianAttribute* cart = nullptr;
  EXPECT_TRUE(store.GetAttrib(&cart, 1));
  EXPECT_EQ(6, FrequencyOf(store, 2));
}

class MapIDs : public IPlotTracePasteContext {
 public:
  explicit MapIDs(std::map<long, long> pairs) : m_pairs(std::move(pairs)) {}
  void RecordIDPair(long oldID, long newID) override { m_pairs[oldID] = newID; }
  long MapID(long oldID) const override {
    auto it = m_pairs.find(oldID);
    return it == m_pairs.end() ? oldID : it->second;
  }
  void RecordNamePair(const AString&, const AString&) override {}
  AString MapName(const AString& name) const override { return name; }
  long MapTraceID(long id) const override { return id; }

 private:
  std::map<long, long> m_pairs;
};

TEST_F(AttributeStoreTest, UpdateReferredIDsMovesAttributesAndTheLowerOldIdWins) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(1), 1);
  store.SetAttrib(Curve(2), 2);
  store.SetAttrib(Curve(5), 5);
  MapIDs context({{1, 10}, {2, 10}});
  store.UpdateReferredIDs(&context);
  EXPECT_EQ(1, FrequencyOf(store, 10));
  EXPECT_EQ(-1, FrequencyOf(store, 1));
  EXPECT_EQ(-1, FrequencyOf(store, 2));
  EXPECT_EQ(5, FrequencyOf(store, 5));
}

TEST_F(AttributeStoreTest, WrongClassUnderAKeyIsReportedAndNotHandedOut) {
  PlotAttributeStore store;
  store.SetAttribOfType(typeid(CurveRenderAttribute), new LineRenderAttribute(), 1);
  const CurveRenderAttribute* curve = nullptr;
  EXPECT_FALSE(store.GetAttrib(&curve, 1));
  EXPECT_EQ(nullptr, curve);
  EXPECT_TRUE(diag::AssertSink::Has("*ppFillThis"));
}

TEST_F(AttributeStoreTest, EmptyStoreWritesAnEmptyMapAndReadsBackEmpty) {
  PlotAttributeStore store;
  io::CBlock block(L"Parent");
  store.DoDataExchange(block, false);
  EXPECT_TRUE(Sub(block, L"PlotAttributeStoreMap").IsEmpty());
  PlotAttributeStore back;
  EXPECT_EQ(0, back.DoDataExchange(block, true));
  EXPECT_EQ(-1, FrequencyOf(back, 1));
}

// The classes a store saves come in the order of the registry's rows, however the compiler
// orders the types.
TEST_F(AttributeStoreTest, SavesClassesInRegistryRowOrderAndReadsThemBack) {
  PlotAttributeStore store;
  store.SetAttrib(new CurveDigitalAttribute(), 3);  // row 40
  store.SetAttrib(new LineRenderAttribute(), 3);    // row 15
  store.SetAttrib(Curve(6), 4);                     // row 6
  store.SetAttrib(Curve(5), 2);
  store.SetAttrib(new FontAttribute(), 3);            // row 11
  store.SetAttrib(new LineAxisRenderAttribute(), 3);  // row 14
  store.SetAttrib(new CurveCartesianAttribute(), 3);  // row 5
  io::CBlock block(L"Parent");
  store.DoDataExchange(block, false);

  io::CBlock map = Sub(block, L"PlotAttributeStoreMap");
  std::vector<std::wstring> firstNames;
  for (const auto& mainItem : map) {
    const io::CBlock* main = mainItem->AsBlock();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(L"MainMapItem", main->GetName().str());
    const io::CBlock* firstSub = main->Item(0)->AsBlock();
    ASSERT_NE(nullptr, firstSub);
    EXPECT_EQ((std::vector<std::wstring>{L"DataSourceID", ItemNames(*firstSub)[1]}),
              ItemNames(*firstSub));
    firstNames.push_back(ItemNames(*firstSub)[1]);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"CurveCartesianAttribute", L"CurveRenderAttribute",
                                       L"FontAttribute", L"LineAxisRenderAttribute",
                                       L"LineRenderAttribute", L"CurveDigitalAttribute"}),
            firstNames);

  PlotAttributeStore back;
  io::CBlock text = ThroughText(block);
  EXPECT_EQ(0, back.DoDataExchange(text, true));
  EXPECT_EQ(5, FrequencyOf(back, 2));
  EXPECT_EQ(6, FrequencyOf(back, 4));
  const LineAxisRenderAttribute* axis = nullptr;
  EXPECT_TRUE(back.GetAttrib(&axis, 3));
  io::CBlock again(L"Parent");
  back.DoDataExchange(again, false);
  EXPECT_EQ(io::CBlockText::Write(block), io::CBlockText::Write(again));
}

TEST_F(AttributeStoreTest, ReadingKeepsHeldAttributesAndSkipsUnrecognisedOnes) {
  PlotAttributeStore saved;
  saved.SetAttrib(Curve(2), 1);
  saved.SetAttrib(Curve(3), 2);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  // An unrecognised attribute in a class of its own.
  io::CBlock map = Sub(block, L"PlotAttributeStoreMap");
  io::CBlock unknownItem(L"SubMapItem");
  long id = 9;
  io::DoDataExchange(unknownItem, false, L"DataSourceID", id);
  unknownItem << io::CBlock(AString(L"BodeMarkerRenderAttributeX"));
  io::CBlock unknownMain(L"MainMapItem");
  unknownMain << unknownItem;
  map << unknownMain;
  io::CBlock withUnknown(L"Parent");
  withUnknown << map;

  PlotAttributeStore store;
  CurveRenderAttribute* held = Curve(7);
  store.SetAttrib(held, 1);
  EXPECT_EQ(-2, store.DoDataExchange(withUnknown, true));
  EXPECT_EQ(7, FrequencyOf(store, 1));
  EXPECT_EQ(3, FrequencyOf(store, 2));
  EXPECT_EQ(-1, FrequencyOf(store, 9));
}

TEST_F(AttributeStoreTest, WriteAttribsOfIDsWritesOnlyThoseIds) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(1), 1);
  store.SetAttrib(Curve(2), 2);
  store.SetAttrib(new CurveCartesianAttribute(), 2);
  io::CBlock block(L"Copy");
  store.WriteAttribsOfIDs(block, {2});
  PlotAttributeStore pasted;
  pasted.PasteAttribs(block);
  EXPECT_EQ(-1, FrequencyOf(pasted, 1));
  EXPECT_EQ(2, FrequencyOf(pasted, 2));

  io::CBlock none(L"Copy");
  store.WriteAttribsOfIDs(none, {99});
  EXPECT_TRUE(Sub(none, L"PlotAttributeStoreMap").IsEmpty());
  EXPECT_TRUE(diag::AssertSink::Has("pAttributeStore->size() > 0"));
}

TEST_F(AttributeStoreTest, CopiesHoldClones) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(3), 1);
  PlotAttributeStore copy(store);
  CurveRenderAttribute* original = nullptr;
  CurveRenderAttribute* copied = nullptr;
  ASSERT_TRUE(store.GetAttrib(&original, 1));
  ASSERT_TRUE(copy.GetAttrib(&copied, 1));
  EXPECT_NE(original, copied);
  EXPECT_EQ(3, copied->GetCurveSymbolFrequency());
}

std::string SavedText(const PlotAttributeStore& store) {
  io::CBlock block(L"Parent");
  const_cast<PlotAttributeStore&>(store).DoDataExchange(block, false);
  return io::CBlockText::Write(block);
}

// The store's saved text with the owner ids given another item ("f64 nan") where they first
// stand, read back into a new store as a damaged file gives it, the ids judged against the
// first unused one.
void ReadDamagedOwners(PlotAttributeStore& into, const PlotAttributeStore& saved,
                       const std::vector<long>& owners, const std::string& item,
                       long firstUnusedID) {
  std::string text = SavedText(saved);
  for (long owner : owners) {
    const std::string line = "\"DataSourceID\" i64 " + std::to_string(owner) + "\n";
    const std::size_t at = text.find(line);
    ASSERT_NE(std::string::npos, at) << owner;
    text.replace(at, line.size(), "\"DataSourceID\" " + item + "\n");
  }
  io::CBlock damaged;
  ASSERT_EQ(0, io::CBlockText::Read(text, damaged)) << item;
  into.DoDataExchange(damaged, true);
  into.JudgeReadOwners(firstUnusedID);
}

void ReadDamagedOwner(PlotAttributeStore& into, const PlotAttributeStore& saved, long owner,
                      const std::string& item, long firstUnusedID) {
  ReadDamagedOwners(into, saved, {owner}, item, firstUnusedID);
}

// Curves of frequencies 2 and 3 under ids 1 and 2, an axis under id 3; ids from 4 on are unused.
PlotAttributeStore TwoCurvesAndAnAxis() {
  PlotAttributeStore store;
  store.SetAttrib(Curve(2), 1);
  store.SetAttrib(Curve(3), 2);
  store.SetAttrib(new LineAxisRenderAttribute(), 3);
  return store;
}

TEST_F(AttributeStoreTest, AnOwnerIdThatNamesNoIdGoesToTheIdWithoutOneOfItsClassThatAsks) {
  const PlotAttributeStore saved = TwoCurvesAndAnAxis();
  // The plot's id, zero, ids at and past the first unused one, beyond an int, and no integer.
  for (const char* item : {"i64 -1", "i64 0", "i64 4", "i64 2147483647", "i64 2147483648",
                           "f64 nan", "f64 1e+308", "str \"two\""}) {
    GetRecordingMessageManager().Clear();
    PlotAttributeStore store;
    ReadDamagedOwner(store, saved, 2, item, 4);
    EXPECT_EQ(0u, GetRecordingMessageManager().GetNumMessages()) << item;
    // The id that has its own keeps it; the one without takes the one set aside.
    EXPECT_EQ(2, FrequencyOf(store, 1)) << item;
    EXPECT_EQ(3, FrequencyOf(store, 2)) << item;
    ASSERT_EQ(PostedIDs(), std::vector<int>{45181}) << item;
    EXPECT_EQ(AString(L"DataSourceID"), PostedArgs()[0][0]) << item;
    EXPECT_EQ(AString(L"2"), PostedArgs()[0][2]) << item;
    // Handed out once: another id without a curve finds none, and the save is whole.
    EXPECT_EQ(-1, FrequencyOf(store, 5)) << item;
    io::CBlock again(L"Parent");
    store.DoDataExchange(again, false);
    io::CBlock whole(L"Parent");
    const_cast<PlotAttributeStore&>(saved).DoDataExchange(whole, false);
    EXPECT_EQ(io::CBlockText::Write(whole), io::CBlockText::Write(again)) << item;
  }
  // The last id in use stands as it is read.
  GetRecordingMessageManager().Clear();
  PlotAttributeStore kept;
  ReadDamagedOwner(kept, saved, 2, "i64 3", 4);
  EXPECT_EQ(3, FrequencyOf(kept, 3));
  EXPECT_TRUE(PostedIDs().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(AttributeStoreTest, OwnersThatCannotBeToldApartAreDroppedWithTheMessage) {
  const PlotAttributeStore saved = TwoCurvesAndAnAxis();
  // Two curves under one id: neither tells whose it is, and both go.
  GetRecordingMessageManager().Clear();
  PlotAttributeStore shared;
  ReadDamagedOwner(shared, saved, 2, "i64 1", 4);
  EXPECT_EQ(-1, FrequencyOf(shared, 1));
  EXPECT_EQ(-1, FrequencyOf(shared, 2));
  ASSERT_EQ(PostedIDs(), (std::vector<int>{45181, 45181}));
  EXPECT_EQ((std::vector<AString>{L"DataSourceID", L"1", L"-"}), PostedArgs()[1]);

  // One no id asks for goes when the store is saved, said once.
  GetRecordingMessageManager().Clear();
  PlotAttributeStore unasked;
  ReadDamagedOwner(unasked, saved, 3, "f64 nan", 4);
  io::CBlock first(L"Parent");
  unasked.DoDataExchange(first, false);
  ASSERT_EQ(PostedIDs(), std::vector<int>{45181});
  EXPECT_EQ((std::vector<AString>{L"DataSourceID", L"nan", L"-"}), PostedArgs()[0]);
  io::CBlock second(L"Parent");
  unasked.DoDataExchange(second, false);
  EXPECT_EQ(1u, GetRecordingMessageManager().GetNumMessages());
  EXPECT_EQ(io::CBlockText::Write(first), io::CBlockText::Write(second));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(AttributeStoreTest, ThePlotsOwnAttributeStaysWithThePlotOnceAskedFor) {
  PlotAttributeStore saved;
  saved.SetAttrib(Curve(4), id::invalidID);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  GetRecordingMessageManager().Clear();
  PlotAttributeStore store;
  store.DoDataExchange(block, true);
  store.JudgeReadOwners(4);
  EXPECT_EQ(4, FrequencyOf(store, id::invalidID));
  EXPECT_EQ(-1, FrequencyOf(store, 2));
  EXPECT_EQ(4, FrequencyOf(store, id::invalidID));
  EXPECT_TRUE(PostedIDs().empty());
}

// Curves of frequencies 2, 3 and 4 saved under ids 1, 5 and 9 (or the first alone), an axis
// under id 3; the plot says which ids may be its curves' (lists, the likeliest first), and id 3
// is its axis.
TEST_F(AttributeStoreTest, OwnersSetAsideGoToTheFreeIdsOfTheirKindInTheSavedOrder) {
  using Lists = std::vector<std::vector<long>>;
  auto curvesAre = [](Lists curveLists) {
    return [curveLists](const IPlotAttribute& attribute) {
      if (dynamic_cast<const CurveRenderAttribute*>(&attribute)) return curveLists;
      return Lists{{3}};
    };
  };
  struct Case {
    std::vector<long> damaged;  // the owner ids given the item
    std::string item;
    Lists curveLists;                 // what the plot says its curves may be
    std::vector<int> frequencies;     // then found under ids 1, 5 and 9 (-1: none)
    std::vector<std::wstring> taken;  // the ids the messages name, in order
  };
  const std::vector<Case> cases = {
      // Every curve's id damaged alike: they go back in the saved order, ascending ids.
      {{1, 5, 9}, "i64 0", {{1, 5, 9}}, {2, 3, 4}, {L"1", L"5", L"9"}},
      {{1, 5, 9}, "f64 nan", {{1, 5, 9}}, {2, 3, 4}, {L"1", L"5", L"9"}},
      {{1, 5, 9}, "i64 2147483648", {{1, 5, 9}}, {2, 3, 4}, {L"1", L"5", L"9"}},
      // Two damaged; the one that stands is not free, the two others take theirs.
      {{1, 9}, "i64 -7", {{1, 5, 9}}, {2, 3, 4}, {L"1", L"9"}},
      // The plot's id on a curve's only attribute: a curve is what owns it.
      {{1}, "i64 -1", {{1}}, {2, -1, -1}, {L"1"}},
      // The first list that has as many free as wait.
      {{1, 5, 9}, "i64 0", {{1, 5, 7, 9}, {1, 5, 9}}, {2, 3, 4}, {L"1", L"5", L"9"}},
      // More free curves than attributes waiting, or fewer: none is guessed.
      {{1, 5}, "i64 0", {{1, 5, 9, 11}}, {-1, -1, 4}, {}},
      {{1, 5, 9}, "i64 0", {{1, 5}}, {-1, -1, -1}, {}},
  };
  for (const Case& c : cases) {
    const std::string what = c.item + " on " + std::to_string(c.damaged.size()) + " owners";
    PlotAttributeStore saved;
    saved.SetAttrib(Curve(2), 1);
    if (c.damaged.size() > 1) {
      saved.SetAttrib(Curve(3), 5);
      saved.SetAttrib(Curve(4), 9);
    }
    saved.SetAttrib(new LineAxisRenderAttribute(), 3);
    GetRecordingMessageManager().Clear();
    PlotAttributeStore store;
    ReadDamagedOwners(store, saved, c.damaged, c.item, 12);
    store.HandOutStrays(curvesAre(c.curveLists));
    std::vector<std::wstring> taken;
    for (const std::vector<AString>& args : PostedArgs()) {
      EXPECT_EQ(AString(L"DataSourceID"), args[0]) << what;
      taken.push_back(args[2].str());
    }
    EXPECT_EQ(c.taken, taken) << what;
    if (!c.taken.empty()) {
      EXPECT_EQ(SavedText(saved), SavedText(store)) << what;
    }
    EXPECT_EQ(c.frequencies, (std::vector<int>{FrequencyOf(store, 1), FrequencyOf(store, 5),
                                               FrequencyOf(store, 9)}))
        << what;
  }
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
