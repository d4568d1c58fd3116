// Typed attribute access, held for every class of the layout, map and table settings: the
// lookup chain ends with nothing for view layouts, edits store clones where the class belongs,
// writes keep the stored object, and user defaults are found by index modulo their count.
#include <memory>
#include <type_traits>

#include "AttributeTestFixture.h"
#include "StoredDefaultsTestFixture.h"
#include "attributes/CTableColumnAttribute.h"
#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "attributes/MapAttribute.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace {

// Runs the same checks of typed attribute access over ten attribute classes, then follows the
// lookup chain, null writes and user defaults with single classes. A lookup goes from what is
// stored under an id, through the document and user defaults, to the class default, which layout
// classes do not have. IsViewAttribute decides where edits and writes through a view land: in the
// view's own store for layouts, in the document store for the rest. The stores keep the objects
// handed to them, so the tests pass new ones and compare addresses to tell a kept object from a
// clone.
template <class T>
class TypedAccessTest : public AttributeTest {};

using AccessTypes = ::testing::Types<
    OverlayLayoutAttribute, DockableOverlayLayoutAttribute, DockableLegendSyncLayoutAttribute,
    StackedLayoutModeAttribute, CDigitalLayoutModeAttribute, MapAttribute, CTableRenderAttribute,
    CTableColumnAttribute, CDataTableDataAttribute, CDataTableDisplayTypeAttribute>;
// Every TYPED_TEST below is built once per listed class, so a class added to AccessTypes is held
// to all of them.
TYPED_TEST_SUITE(TypedAccessTest, AccessTypes);

constexpr long kView = 100;
constexpr long kId = 7;

TYPED_TEST(TypedAccessTest, NothingStoredAnswersTheClassDefaultOrNothingForLayouts) {
  using T = TypeParam;
  PlotAttributeManager manager;
  PlotAttributeServer docServer(&manager);
  // A server made with a view id works for that view; the one above, made without, works on the
  // document.
  PlotAttributeServer viewServer(&manager, kView);
  const bool isLayout = T().IsViewAttribute();
  // The stored user defaults come before the class default.
  const T* fallback = nullptr;
  if (!manager.GetUserDefaultAttrib(&fallback, id::invalidID)) fallback = T::GetDefault();
  for (PlotAttributeServer* server : {&docServer, &viewServer}) {
    // The pointer starts as a non-null value that is never followed, so a lookup that fails must
    // really set it to null to pass.
    const T* found = reinterpret_cast<const T*>(1);
    EXPECT_EQ(!isLayout, server->GetAttrib(&found, kId));
    EXPECT_EQ(fallback, found);
    EXPECT_EQ(isLayout, found == nullptr);
  }
  long id = kId;
  for (PlotAttributeServer* server : {&docServer, &viewServer}) {
    // Starts as true so that a failed edit has to clear it.
    bool created = true;
    T* edit = reinterpret_cast<T*>(1);
    // The id moves on for each server, 8 for the document and 9 for the view. With one id, the
    // clone stored by the first edit would answer the second, and created would come back false.
    EXPECT_EQ(!isLayout, server->GetAttribForEdit(created, &edit, ++id));
    EXPECT_EQ(!isLayout, created);
    if (isLayout) {
      EXPECT_EQ(nullptr, edit);
    }
  }
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(kView));  // nothing was stored for a view
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TYPED_TEST(TypedAccessTest, EditsCloneIntoTheStoreWhereTheClassBelongs) {
  using T = TypeParam;
  PlotAttributeManager manager;
  const bool isLayout = T().IsViewAttribute();
  // Layouts have no class default: the chain finds one kept in the document store.
  T* inDocument = nullptr;
  // The manager keeps the new object; inDocument only remembers its address for the comparison
  // below.
  if (isLayout) manager.SetDocAttrib(inDocument = new T(), kId);
  bool created = false;
  T* edit = nullptr;
  // The edit is asked for through a view for every class; only the place where the clone ends up
  // differs.
  ASSERT_TRUE(manager.GetViewAttribForEdit(created, kView, &edit, kId));
  EXPECT_TRUE(created);
  const T* stored = nullptr;
  PlotAttributeStore* viewStore = manager.FindViewAttribStore(kView);
  if (isLayout) {
    ASSERT_NE(nullptr, viewStore);
    EXPECT_TRUE(viewStore->GetAttrib(&stored, kId));
    // The view gets a clone, so editing it does not change the layout kept in the document.
    EXPECT_NE(inDocument, stored);
  } else {
    EXPECT_EQ(nullptr, viewStore);
    EXPECT_TRUE(manager.GetExplicitDocAttrib(&stored, kId));
  }
  EXPECT_EQ(edit, stored);
  T* again = nullptr;
  // A second edit finds the stored object and answers the same address, so created must be false.
  ASSERT_TRUE(manager.GetViewAttribForEdit(created, kView, &again, kId));
  EXPECT_FALSE(created);
  EXPECT_EQ(edit, again);
}

TYPED_TEST(TypedAccessTest, WritesKeepTheStoredObjectAndLandWhereTheirTypeSays) {
  using T = TypeParam;
  PlotAttributeManager manager;
  T* first = new T();
  manager.SetDocAttrib(first, kId);  // any type, view layouts too
  // The second write under the same id keeps the first object in place, so a pointer handed out
  // earlier still leads to the stored attribute.
  manager.SetDocAttrib(new T(), kId);
  const T* found = nullptr;
  ASSERT_TRUE(manager.GetExplicitDocAttrib(&found, kId));
  EXPECT_EQ(first, found);

  manager.SetAttrib(kView, new T(), kId + 1);
  // Nothing has been written for this view before, so the mere presence of its store tells where
  // the attribute went.
  const bool inView = manager.FindViewAttribStore(kView) != nullptr;
  EXPECT_EQ(T().IsViewAttribute(), inView);
  EXPECT_EQ(!inView, manager.GetExplicitDocAttrib(&found, kId + 1));

  PlotAttributeServer viewServer(&manager, kView);
  // An id not used before has no stored object to keep, so the one passed in becomes the stored
  // one and its address can be compared.
  T* third = new T();
  viewServer.SetAttrib(third, kId + 2);
  bool fromView = false;
  EXPECT_TRUE(manager.GetViewAttrib(kView, &found, kId + 2, fromView));
  EXPECT_EQ(T().IsViewAttribute(), fromView);
  EXPECT_EQ(third, found);
}

TYPED_TEST(TypedAccessTest, AStoreSavesItAndMakesItAgainFromItsSavedName) {
  using T = TypeParam;
  PlotAttributeStore store;
  store.SetAttrib(new T(), kId);
  io::CBlock written(L"Store");
  store.DoDataExchange(written, false);
  const std::string text = io::CBlockText::Write(written);

  PlotAttributeStore read;
  io::CBlock back;
  // The block is read back from its text, so the new store has only the saved name to go by when
  // it makes the attribute.
  ASSERT_EQ(0, io::CBlockText::Read(text, back));
  EXPECT_EQ(0, read.DoDataExchange(back, true));
  const T* found = nullptr;
  ASSERT_TRUE(read.GetAttrib(&found, kId));
  io::CBlock again(L"Store");
  read.DoDataExchange(again, false);
  // Comparing the two texts covers every saved field without naming any. Both blocks are called
  // Store, as another name would make the texts differ.
  EXPECT_EQ(text, io::CBlockText::Write(again));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The chain for one document class

using AccessChainTest = AttributeTest;

TEST_F(AccessChainTest, ADocumentDefaultIsAnsweredThenClonedOnceForEditing) {
  PlotAttributeManager manager;
  CTableColumnAttribute* docDefault = nullptr;
  ASSERT_TRUE(manager.GetDocDefaultAttribForEdit(&docDefault));
  // The width of 50 marks the document default, so its clone can be recognised by value below.
  docDefault->m_columnWidth = 50;

  const CTableColumnAttribute* found = nullptr;
  bool isExplicit = true;
  manager.GetDocAttrib(&found, kId, isExplicit);
  EXPECT_FALSE(isExplicit);
  // A plain lookup hands out the document default itself, not a copy, and reports it as not
  // explicit.
  EXPECT_EQ(docDefault, found);

  bool created = false;
  CTableColumnAttribute* edit = nullptr;
  ASSERT_TRUE(manager.GetDocAttribForEdit(created, &edit, kId));
  EXPECT_TRUE(created);
  EXPECT_NE(docDefault, edit);
  EXPECT_EQ(50, edit->m_columnWidth);
  // Changing the clone to 80 must leave the default at 50, or an edit of one id would reach every
  // other id that relies on the default.
  edit->m_columnWidth = 80;
  EXPECT_EQ(50, docDefault->m_columnWidth);
  CTableColumnAttribute* again = nullptr;
  ASSERT_TRUE(manager.GetDocAttribForEdit(created, &again, kId));
  EXPECT_FALSE(created);
  EXPECT_EQ(edit, again);
}

TEST_F(AccessChainTest, AnOverlayLookupWithNothingStoredAnswersFalseAndNull) {
  PlotAttributeManager manager;
  const OverlayLayoutAttribute* overlay = nullptr;
  // Starts as true so that the lookup has to clear it.
  bool fromView = true;
  manager.GetViewAttrib(kView, &overlay, kId, fromView);
  EXPECT_EQ(nullptr, overlay);
  EXPECT_FALSE(fromView);
  EXPECT_FALSE(manager.GetDocAttrib(&overlay, kId));
  // A lookup that finds nothing does not create the view's store.
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(kView));
}

TEST_F(AccessChainTest, NullWritesAreRefusedWithTheirTexts) {
  PlotAttributeManager manager;
  // The cast gives the template its type, which a bare nullptr could not.
  manager.SetDocAttrib(static_cast<DockableOverlayLayoutAttribute*>(nullptr), kId);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Ignoring null attributes. Use ClearDocAttrib to clear\")"));
  manager.SetAttrib(kView, static_cast<CTableColumnAttribute*>(nullptr), kId);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Ignoring null attributes\")"));
  // The refused write stops before any store is made for the view, and the lookup below finds
  // nothing in the document either.
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(kView));
  const CTableColumnAttribute* found = nullptr;
  EXPECT_FALSE(manager.GetExplicitDocAttrib(&found, kId));
}

// --- User defaults by index

class UserDefaultAccessTest : public StoredDefaultsTest {
 protected:
  static PlotUserAttributeManager& Users() { return PlotUserAttributeManager::Instance(); }
};

TEST_F(UserDefaultAccessTest, AnIndexIsTakenModuloTheCountKeepingItsSign) {
  // The user defaults are loaded up front, so the indexes below meet the full set.
  Users().LoadAll();
  const CurveRenderAttribute* at14 = nullptr;
  const CurveRenderAttribute* found = nullptr;
  ASSERT_TRUE(Users().GetUserAttrib(&at14, 14));
  // The count here is 15: 29 modulo 15 is 14, and below 30 gives 0, so both must answer the very
  // same objects.
  EXPECT_TRUE(Users().GetUserAttrib(&found, 29));
  EXPECT_EQ(at14, found);
  const CurveRenderAttribute* at0 = nullptr;
  ASSERT_TRUE(Users().GetUserAttrib(&at0, 0));
  EXPECT_TRUE(Users().GetUserAttrib(&found, 30));
  EXPECT_EQ(at0, found);
  // The remainder in C++ takes the sign of the left side: -14 stays -14 and -16 becomes -1, and
  // neither is wrapped round to a valid index.
  EXPECT_FALSE(Users().GetUserAttrib(&found, -14));  // stays -14: no default there
  EXPECT_FALSE(Users().GetUserAttrib(&found, -16));  // -1: curves have no plot-wide one

  const LineAxisRenderAttribute* axis4 = nullptr;
  const LineAxisRenderAttribute* axis = nullptr;
  ASSERT_TRUE(Users().GetUserAttrib(&axis4, 4));
  // Axes have their own count: with 5 defaults, 9 modulo 5 is 4.
  EXPECT_TRUE(Users().GetUserAttrib(&axis, 9));
  EXPECT_EQ(axis4, axis);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(UserDefaultAccessTest, AStoredDefaultOfAnotherClassIsReportedAndNotHandedOut) {
  // Puts a map attribute under the type key of the column attribute, a mismatch that the typed
  // SetAttrib calls used above would not let through.
  Users().SetAttribOfType(typeid(CTableColumnAttribute), new MapAttribute(), id::invalidID);
  const CTableColumnAttribute* found = reinterpret_cast<const CTableColumnAttribute*>(1);
  EXPECT_FALSE(Users().GetUserAttrib(&found, id::invalidID));
  EXPECT_EQ(nullptr, found);
  EXPECT_TRUE(diag::AssertSink::Has("*ppFillThis"));

  // Clears the recorded assertion, so the last check can only be met by a new report from the
  // second lookup.
  diag::AssertSink::Reset();
  PlotAttributeManager manager;  // the chain goes on to the class default
  // The mismatched default is reported again and passed over, and the lookup still succeeds with
  // the class default.
  EXPECT_TRUE(manager.GetDocAttrib(&found, kId));
  EXPECT_EQ(CTableColumnAttribute::GetDefault(), found);
  EXPECT_TRUE(diag::AssertSink::Has("*ppFillThis"));
}

}  // namespace
