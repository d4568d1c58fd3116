// The attribute manager: the lookup chain, edits through clones, view stores, saving.
#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/BasePlotViewAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeImpl.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"

namespace {

using AttributeManagerTest = AttributeTest;

// A layout attribute kept per view, for the view paths.
class TestLayoutAttribute
    : public PlotAttributeImpl<TestLayoutAttribute, BasePlotViewAttribute, L"TestLayoutAttribute"> {
 public:
  TestLayoutAttribute* CloneAttribute() const override { return NewCopy(); }
  // The tests set 5 and 9 here, so a value that was really stored can be told from the 0 of a
  // fresh object.
  int m_value = 0;

 private:
  // One function serves both directions: reading chooses whether m_value is filled from the block
  // or written to it under the same key.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override {
    return io::DoDataExchange(block, reading, L"Value", m_value);
  }
};

// Returns a heap object that the tests pass on without deleting, so whatever receives it has to
// take care of it. Callers pass frequencies other than 15, the class default, so that a lookup
// result shows where it came from.
CurveRenderAttribute* Curve(int frequency) {
  auto* curve = new CurveRenderAttribute();
  curve->SetCurveSymbolFrequency(frequency);
  return curve;
}

TEST_F(AttributeManagerTest, FreshManagerAnswersTheClassDefault) {
  PlotAttributeManager manager;
  const CurveRenderAttribute* curve = nullptr;
  // Starts at the opposite of the expected answer, so the check below passes only if the lookup
  // really writes the flag.
  bool isExplicit = true;
  ASSERT_TRUE(manager.GetDocAttrib(&curve, 5, isExplicit));
  // Compares addresses, not values: the lookup hands out the shared default object itself, which
  // is why the result is a pointer to const.
  EXPECT_EQ(CurveRenderAttribute::GetDefault(), curve);
  EXPECT_FALSE(isExplicit);
}

TEST_F(AttributeManagerTest, ChainGoesExplicitThenDocumentDefaultThenClassDefault) {
  PlotAttributeManager manager;
  manager.SetDocAttrib(Curve(2), 1);
  CurveRenderAttribute* docDefault = nullptr;
  // The pointer refers to the stored document default, so the edit on the next line takes effect
  // without any call to put it back.
  ASSERT_TRUE(manager.GetDocDefaultAttribForEdit(&docDefault));
  docDefault->SetCurveSymbolFrequency(30);

  const CurveRenderAttribute* curve = nullptr;
  bool isExplicit = false;
  manager.GetDocAttrib(&curve, 1, isExplicit);
  EXPECT_TRUE(isExplicit);
  EXPECT_EQ(2, curve->GetCurveSymbolFrequency());
  // ID 2 has no entry of its own, so the search passes the explicit store and stops at the
  // document default with 30. ID 1 above stopped one step earlier, with 2.
  manager.GetDocAttrib(&curve, 2, isExplicit);
  EXPECT_FALSE(isExplicit);
  EXPECT_EQ(docDefault, curve);
  // The class default still holds 15, which shows that the document default is a separate object
  // and that writing 30 to it did not leak into the shared one.
  EXPECT_EQ(15, CurveRenderAttribute::GetDefault()->GetCurveSymbolFrequency());
}

TEST_F(AttributeManagerTest, ForEditCreatesOnceThenHandsOutTheSameObject) {
  PlotAttributeManager manager;
  bool created = false;
  CurveRenderAttribute* first = nullptr;
  ASSERT_TRUE(manager.GetDocAttribForEdit(created, &first, 3));
  EXPECT_TRUE(created);
  EXPECT_NE(CurveRenderAttribute::GetDefault(), first);
  first->SetCurveSymbolFrequency(4);
  CurveRenderAttribute* second = nullptr;
  // created is still true from the first call, so the false expected next also proves that the
  // second call resets it.
  ASSERT_TRUE(manager.GetDocAttribForEdit(created, &second, 3));
  EXPECT_FALSE(created);
  EXPECT_EQ(first, second);
  EXPECT_EQ(15, CurveRenderAttribute::GetDefault()->GetCurveSymbolFrequency());
}

TEST_F(AttributeManagerTest, SetDocAttribTwiceKeepsTheStoredObject) {
  PlotAttributeManager manager;
  CurveRenderAttribute* first = Curve(2);
  manager.SetDocAttrib(first, 1);
  // The second object only supplies its value: the stored frequency goes from 2 to 9 while the
  // address stays that of first. Code that holds a pointer from an earlier lookup therefore keeps
  // seeing the current settings.
  manager.SetDocAttrib(Curve(9), 1);
  const CurveRenderAttribute* found = nullptr;
  ASSERT_TRUE(manager.GetDocAttrib(&found, 1));
  EXPECT_EQ(first, found);
  EXPECT_EQ(9, found->GetCurveSymbolFrequency());
  // Null is not a way to remove an entry; the call is ignored and reported through the assertion
  // sink.
  manager.SetDocAttrib(static_cast<CurveRenderAttribute*>(nullptr), 1);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Ignoring null attributes. Use ClearDocAttrib to clear\")"));
}

TEST_F(AttributeManagerTest, ViewLookupWithoutAStoreUsesTheDocumentChainAndCreatesNone) {
  PlotAttributeManager manager;
  manager.SetDocAttrib(Curve(2), 1);
  const CurveRenderAttribute* curve = nullptr;
  bool fromView = true;
  ASSERT_TRUE(manager.GetViewAttrib(100, &curve, 1, fromView));
  EXPECT_FALSE(fromView);
  EXPECT_EQ(2, curve->GetCurveSymbolFrequency());
  // A read must not leave an empty store behind for view 100, or merely looking at a view would
  // change what the manager holds.
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(100));
}

TEST_F(AttributeManagerTest, ADocumentClassSetForAViewLandsInTheExplicitDocumentStore) {
  PlotAttributeManager manager;
  // The attribute's class decides where it goes, not the call used: a curve attribute is kept for
  // the document, so view 100 plays no part in storing it.
  manager.SetViewAttrib(100, Curve(6), 1);
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(100));
  const CurveRenderAttribute* curve = nullptr;
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&curve, 1));
  EXPECT_EQ(6, curve->GetCurveSymbolFrequency());

  bool created = true;
  CurveRenderAttribute* edit = nullptr;
  // The for-edit call through the view finds the object stored under ID 1 and returns it, so an
  // edit made this way changes the document's attribute and not a copy for the view.
  ASSERT_TRUE(manager.GetViewAttribForEdit(created, 100, &edit, 1));
  EXPECT_FALSE(created);
  EXPECT_EQ(curve, edit);
}

TEST_F(AttributeManagerTest, ClearAllAttribsForIDLeavesDocumentDefaults) {
  PlotAttributeManager manager;
  CurveRenderAttribute* docDefault = nullptr;
  manager.GetDocDefaultAttribForEdit(&docDefault);
  docDefault->SetCurveSymbolFrequency(30);
  // The entry under -1 hides the document default until it is cleared; after that the lookup falls
  // through from 2 to the default's 30.
  manager.SetDocAttrib(Curve(2), -1);
  manager.ClearAllAttribsForID(-1);
  const CurveRenderAttribute* curve = nullptr;
  manager.GetDocAttrib(&curve, -1);
  EXPECT_EQ(docDefault, curve);
}

TEST_F(AttributeManagerTest, SavesAndReadsBackEveryStore) {
  PlotAttributeManager manager;
  manager.SetDocAttrib(Curve(2), 1);
  CurveRenderAttribute* docDefault = nullptr;
  manager.GetDocDefaultAttribForEdit(&docDefault);
  docDefault->SetCurveSymbolFrequency(30);
  // A view store, which keeps the view's own settings.
  auto* layout = new OverlayLayoutAttribute();
  layout->SetLayout(RECT{10, 20, 300, 400}, true, false);
  // Passing true creates the store when view 7 has none yet, so the result can be used at once.
  // FindViewAttribStore, in contrast, returns null for a view without a store.
  manager.GetViewAttribStore(7, true)->SetAttrib(layout, 1);
  io::CBlock block(L"PlotDisplayDataManager");
  // The second argument is the direction: false writes into the block, true reads from it.
  manager.DoDataExchange(block, false);
  EXPECT_EQ((std::vector<std::wstring>{L"DocAttributes", L"DocDefaultAttributes",
                                       L"PerViewPlotAttributeStoreMap"}),
            ItemNames(block));

  io::CBlock text = ThroughText(block);
  PlotAttributeManager back;
  EXPECT_EQ(0, back.DoDataExchange(text, true));
  const CurveRenderAttribute* curve = nullptr;
  back.GetDocAttrib(&curve, 1);
  EXPECT_EQ(2, curve->GetCurveSymbolFrequency());
  // ID 2 was never set, so 30 can only come from the restored document default; the 2 under ID 1
  // covers the explicit store in the same way.
  back.GetDocAttrib(&curve, 2);
  EXPECT_EQ(30, curve->GetCurveSymbolFrequency());
  const OverlayLayoutAttribute* read = nullptr;
  back.GetViewAttrib(7, &read, 1);
  // Has to be an ASSERT, because the lines below dereference the pointer and the test must stop if
  // it is null.
  ASSERT_NE(nullptr, read);
  EXPECT_EQ(300, read->m_boundingRect.right);
  EXPECT_TRUE(read->m_modifySize);
}

TEST_F(AttributeManagerTest, ReadsAnOlderBlockWithTheStoreMapDirectlyInside) {
  PlotAttributeStore store;
  store.SetAttrib(Curve(3), 4);
  io::CBlock block(L"PlotDisplayDataManager");
  // Called on a bare store, this writes the map straight into the block, without the DocAttributes
  // level that the manager adds when it saves. The manager must still accept it and put the
  // entries into its explicit document store.
  store.DoDataExchange(block, false);
  PlotAttributeManager manager;
  EXPECT_EQ(0, manager.DoDataExchange(block, true));
  const CurveRenderAttribute* curve = nullptr;
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&curve, 4));
  EXPECT_EQ(3, curve->GetCurveSymbolFrequency());
}

TEST_F(AttributeManagerTest, CopiedTraceAttributesPasteIntoTheExplicitStore) {
  PlotAttributeManager source;
  source.SetDocAttrib(Curve(4), 1);
  source.SetDocAttrib(Curve(6), 2);
  io::CBlock copy(L"Copy");
  // Only ID 2 is asked for, so the entry with frequency 4 under ID 1 must not turn up in the
  // target.
  source.WriteAttribsOfIDs(copy, {2});

  PlotAttributeManager target;
  CurveRenderAttribute* held = Curve(9);
  // Sets up a conflict: the target holds 9 under ID 2 while the copy carries 6. Pasting only fills
  // gaps and does not overwrite.
  target.SetDocAttrib(held, 2);
  target.PasteAttribs(nullptr, copy);  // the map directly in the block
  const CurveRenderAttribute* curve = nullptr;
  EXPECT_FALSE(target.GetExplicitDocAttrib(&curve, 1));
  ASSERT_TRUE(target.GetExplicitDocAttrib(&curve, 2));
  EXPECT_EQ(held, curve);
  EXPECT_EQ(9, curve->GetCurveSymbolFrequency());  // what was held stays

  io::CBlock wrapped(L"Copy");
  io::CBlock docAttributes(L"DocAttributes");
  // The second form nests the map in a DocAttributes block. ID 1 is still free in the target, so
  // this time the pasted 4 is taken over.
  source.WriteAttribsOfIDs(docAttributes, {1});
  wrapped << docAttributes;
  target.PasteAttribs(nullptr, wrapped);
  ASSERT_TRUE(target.GetExplicitDocAttrib(&curve, 1));
  EXPECT_EQ(4, curve->GetCurveSymbolFrequency());
}

TEST_F(AttributeManagerTest, ReassignIDMovesAViewStore) {
  PlotAttributeManager manager;
  PlotAttributeStore* store = manager.GetViewAttribStore(1, true);
  manager.ReassignID(1, 2);
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(1));
  // The same store object is now found under the new ID, so it was moved and not copied, and
  // pointers to it survive the change.
  EXPECT_EQ(store, manager.FindViewAttribStore(2));
  // The invalid ID is not accepted as a destination and raises an assertion.
  manager.ReassignID(2, id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("withThisID != id::invalidID"));
}

using AttributeServerTest = AttributeTest;

TEST_F(AttributeServerTest, ViewServerAnswersDocumentAttributesLikeTheDocumentServer) {
  PlotAttributeManager manager;
  manager.SetDocAttrib(Curve(2), 1);
  PlotAttributeServer doc(&manager);
  // The extra view ID is what makes this a view server. Both servers work on the one manager,
  // which is declared first and so outlives them.
  PlotAttributeServer view(&manager, 12);
  const CurveRenderAttribute* fromDoc = nullptr;
  const CurveRenderAttribute* fromView = nullptr;
  ASSERT_TRUE(doc.GetAttrib(&fromDoc, 1));
  ASSERT_TRUE(view.GetAttribute(&fromView, 1));
  EXPECT_EQ(fromDoc, fromView);
}

TEST_F(AttributeServerTest, ViewServerEditsAViewAttributeInItsViewStoreOnly) {
  PlotAttributeManager manager;
  PlotAttributeServer view(&manager, 12);
  PlotAttributeServer doc(&manager);
  // This property separates the class from the curve attributes used above: it sends edits to the
  // store of view 12 instead of the document store.
  EXPECT_TRUE(TestLayoutAttribute().IsViewAttribute());
  bool created = false;
  TestLayoutAttribute* edit = nullptr;
  ASSERT_TRUE(view.GetAttribForEdit(created, &edit, 3));
  EXPECT_TRUE(created);
  edit->m_value = 5;
  ASSERT_NE(nullptr, manager.FindViewAttribStore(12));
  const TestLayoutAttribute* read = nullptr;
  ASSERT_TRUE(view.GetAttrib(&read, 3));
  EXPECT_EQ(edit, read);
  // The document sees only the class default.
  ASSERT_TRUE(doc.GetAttrib(&read, 3));
  EXPECT_EQ(TestLayoutAttribute::GetDefault(), read);
  TestLayoutAttribute* explicitOne = nullptr;
  // The class default returned just before was only an answer to the lookup; nothing was stored
  // for the document under ID 3.
  EXPECT_FALSE(manager.GetExplicitDocAttrib(&explicitOne, 3));

  TestLayoutAttribute* again = nullptr;
  ASSERT_TRUE(view.GetAttribForEdit(created, &again, 3));
  EXPECT_FALSE(created);
  EXPECT_EQ(edit, again);

  // Setting through the view server keeps the stored object.
  auto* replacement = new TestLayoutAttribute();
  replacement->m_value = 9;
  view.SetAttrib(replacement, 3);
  // The value 9 arrives in the object handed out earlier, which held 5, so edit remains valid
  // after the set.
  EXPECT_EQ(9, edit->m_value);
  bool fromView = false;
  ASSERT_TRUE(manager.GetViewAttrib(12, &read, 3, fromView));
  EXPECT_TRUE(fromView);
  // None of the steps above may raise an assertion, including the document server's lookup of a
  // view attribute.
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(AttributeServerTest, ViewServerRefusesDocumentOnlyRequests) {
  PlotAttributeManager manager;
  PlotAttributeServer view(&manager, 12);
  bool created = true;
  LineAxisRenderAttribute* axis = nullptr;
  EXPECT_FALSE(view.GetDocAttribForEditFromUserDefault(created, &axis, 1, 0));
  // A refused request leaves the output pointer null, so callers must check the result before
  // using it.
  EXPECT_EQ(nullptr, axis);
  EXPECT_TRUE(diag::AssertSink::Has("!m_bIsViewAttribServer"));
  EXPECT_FALSE(view.GetDocDefaultAttribForEdit(&axis));
  EXPECT_FALSE(view.GetExplicitAttrib(&axis, 1, 2));
}

TEST_F(AttributeServerTest, DocumentServerEditsAndSeedsFromUserDefaults) {
  PlotAttributeManager manager;
  PlotAttributeServer doc(&manager);
  bool created = false;
  LineAxisRenderAttribute* axis = nullptr;
  // Without user defaults the for-edit lookup clones the inherited axis.
  ASSERT_TRUE(doc.GetDocAttribForEditFromUserDefault(created, &axis, 4, 2));
  EXPECT_TRUE(created);
  // Changes the stored object after the call returned it; the lookup below finds the same address,
  // so no separate set is needed.
  axis->SetColor(0x0000FF00);
  const LineAxisRenderAttribute* read = nullptr;
  ASSERT_TRUE(doc.GetLineAxisRenderAttribute(&read, 4));
  EXPECT_EQ(axis, read);
  LineAxisRenderAttribute* explicitAxis = nullptr;
  EXPECT_TRUE(doc.GetExplicitAttrib(&explicitAxis, 4, 1));
  EXPECT_EQ(axis, explicitAxis);

  doc.CloneAttribsForID(4, 5);
  ASSERT_TRUE(doc.GetLineAxisRenderAttribute(&read, 5));
  // The clone carries the colour set on ID 4 over to ID 5, which had no entry before.
  EXPECT_EQ(0x0000FF00u, read->GetColor());
  doc.ClearAllAttribsForID(4);
  EXPECT_FALSE(doc.GetExplicitAttrib(&explicitAxis, 4, 1));
}

TEST_F(AttributeServerTest, DeleteViewAttribsOnlyOnAViewServer) {
  PlotAttributeManager manager;
  manager.GetViewAttribStore(12, true);
  PlotAttributeServer doc(&manager);
  doc.DeleteViewAttribs();
  // The refusal must leave the store of view 12 untouched, besides raising the assertion.
  EXPECT_NE(nullptr, manager.FindViewAttribStore(12));
  EXPECT_TRUE(diag::AssertSink::Has("Only a view attribute server has view attributes to delete"));
  PlotAttributeServer view(&manager, 12);
  view.DeleteViewAttribs();
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(12));
}

TEST_F(AttributeServerTest, ServerSavesItsKindAndView) {
  PlotAttributeManager manager;
  PlotAttributeServer view(&manager, 12);
  io::CBlock block(L"PlotDisplayDataManager");
  view.DoDataExchange(block, false);
  EXPECT_EQ((std::vector<std::wstring>{L"IsViewAttribServer", L"ViewID"}), ItemNames(block));
  PlotAttributeServer doc(&manager);
  io::CBlock docBlock(L"PlotDisplayDataManager");
  doc.DoDataExchange(docBlock, false);
  io::CReadError record;
  // The caller owns the returned server, hence the unique_ptr. The manager is passed in again
  // because the block records only the kind and the view ID.
  std::unique_ptr<PlotAttributeServer> back(
      PlotAttributeServer::CreateFromBlock(&manager, docBlock, record));
  ASSERT_NE(nullptr, back);
  EXPECT_FALSE(back->IsViewAttribServer());
  // A document server belongs to no view, and this is still so after reading back: its view ID is
  // the invalid one.
  EXPECT_EQ(id::invalidID, back->GetViewID());
}

}  // namespace
