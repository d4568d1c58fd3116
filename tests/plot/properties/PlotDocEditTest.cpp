// What the document does with what is selected and with the host's editors, on a rectangular
// plot: deleting the selection (curves through their traces, the rest through the data
// manager), the colour keys of traces, the property editor's owner and servers, the context
// menu and the end of in-place editing.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/prop/IPropEditor.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotView.h"
#include "plot/CReportColorKey.h"
#include "plot/CurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "properties/CPlotPropertyServerManager.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// A colour key of a trace that answers the view library's questions with nothing.
class TestColorKey : public CReportColorKey {
 public:
  using CReportColorKey::CReportColorKey;
  // Hands back the text that was passed in, so the key adds no title of its own.
  AString GetTitle(AString& out) const override { return out; }
  void SetupLevelsAndColorMap(vis_Levels*, vis_ColorMap*) override {}
  void GetDrawings(std::vector<const IDrawing3D*>&) const override {}
  void OnDoubleClick() override {}
  bool IsShownByDefault() const override { return true; }
  bool AreLevelsAutomatic() const override { return true; }
  void OnLevelsChanged() override {}
};

// A colour key that is not a trace's.
class PlainColorKey : public IColorKey {
 public:
  AString GetTitle(AString& out) const override { return out; }
  void SetupLevelsAndColorMap(vis_Levels*, vis_ColorMap*) override {}
  void GetDrawings(std::vector<const IDrawing3D*>&) const override {}
  void OnDoubleClick() override {}
  bool IsShownByDefault() const override { return true; }
  bool AreLevelsAutomatic() const override { return true; }
  void OnLevelsChanged() override {}
};

// The host's property window or dialog, showing one owner's properties.
class FakePropEditor : public IPropEditor {
 public:
  const IPropOwner* GetCurrentOwner() const override { return m_owner; }
  bool IsOpen() const override { return m_open; }
  // OwnsPropWin and OwnsPropDlg are tested by setting this pointer: null stands for an editor that
  // shows nobody's properties.
  const IPropOwner* m_owner = nullptr;
  // Starts open, so a test that sets an owner and nothing else describes a visible editor.
  bool m_open = true;
};

// A curve drawing the user may delete.
class DeletableCurve : public SampleCurveDrawing {
 public:
  using SampleCurveDrawing::SampleCurveDrawing;
  // Lets DeleteSelection take the curve. A plain SampleDrawing, such as m_fixed in
  // DeleteSelectionTest, is left selected instead.
  bool CanDelete() const override { return true; }
};

// A drawing that may not be hidden.
class HiddenOnly : public SampleDrawing {
 public:
  HiddenOnly(long id, IPlotDoc* doc) : SampleDrawing(id, nullptr, doc, Kind::kOther) {}
  bool IsHideable() const override { return false; }
};

// A property server known by its name only.
class NamedServer : public IPlotPropertyServer {
 public:
  explicit NamedServer(AString name) : m_name(std::move(name)) {}
  AString GetDisplayName() const override { return m_name; }
  // Appends no record and returns the length the list already has, because the result is the size
  // of the whole list and not the number of records added.
  int AppendPropServerInfo(PropServerTabs& servers) override {
    return static_cast<int>(servers.size());
  }
  bool AddToTabs(IPropEditor&) override { return true; }
  bool ApplyPropChanges(PropChanges&, IVelmarCommand*, int) override { return false; }
  bool DoesPropExist(const AString&) override { return false; }
  using IPlotPropertyServer::GetProps;
  // The using-declaration above keeps the base class's other GetProps overloads visible, which
  // this override would otherwise hide.
  void GetProps(PropList&, IDesignEditorInstance*, int, bool) override {}
  AString m_name;
};

// A drawing whose property server answers its name in any case.
class DrawingWithServer : public SampleDrawing {
 public:
  DrawingWithServer(long id, IPlotDoc* doc, const wchar_t* serverName)
      : SampleDrawing(id, nullptr, doc, Kind::kOther), m_server(serverName) {}
  // Null for a foreign name lets the document's search go on to the next candidate. The result
  // points into this drawing, so it is valid only while the drawing lives.
  IPlotPropertyServer* GetPropertyServerByName(const AString& name) override {
    return m_server.GetDisplayName().EqualsNoCase(name) ? &m_server : nullptr;
  }
  NamedServer m_server;
};

// Gives each test one plot initialised in a 400 by 300 rectangle, worked on through its wrapper
// and through the PlotDoc behind it. What tests leave in the desktop or in the selection is undone
// in TearDown before the plot goes.
class PlotDocEditTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  }
  void TearDown() override {
    // The desktop is global and outlives the test, while the fake editors are locals of the test
    // body and already destroyed here. Without these two calls it would keep pointers to them.
    Desktop().SetPropertyWindow(nullptr);
    Desktop().SetPropertyDialog(nullptr);
    // TearDown also runs after a fatal failure in SetUp, so the plot may be missing. The selection
    // is emptied while the document and its drawings still exist.
    if (m_plot) DocOf().ClearSelectionList();
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& DocOf() { return Doc(*m_plot); }
  // The cast is to a reference, so a global desktop of another class throws std::bad_cast here
  // instead of giving a null pointer later.
  static CDesktop& Desktop() { return dynamic_cast<CDesktop&>(*GetGlobalIDesktop()); }
  // Needs an initialised plot. The view is looked up again on each call, and the document is
  // expected to have exactly one.
  BasePlotView& View() {
    std::list<BasePlotView*> views;
    DocOf().GetAllViewsForEdit(views);
    EXPECT_EQ(views.size(), 1u);
    return *views.front();
  }

  // A curve of the trace; its drawing.
  const ICurveDrawing& AddCurve(long traceID, long curveID) {
    const std::vector<double> x{0, 1, 2}, y{1, 3, 2};
    // The owner learns of the trace under the same ID that the plot gets below; trace 7 is named
    // T7.
    m_owner.AddTrace(traceID, L"T" + std::to_wstring(traceID));
    // The result is the ID of the new data source, not the trace ID, and a negative one counts as
    // failure. The drawing is looked up by this ID.
    const long source =
        m_plot->AddTrace(L"", L"y", L"", 3, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                         TRACE_CONTINUOUS, 0, false, traceID, curveID, true, nullptr);
    EXPECT_GE(source, 0);
    m_plot->UpdatePlot(true, nullptr);
    return *DrawingOf<ICurveDrawing>(source);
  }
  // A note; its drawing.
  const IPlotDrawing& AddNote(const wchar_t* text) {
    DocOf().AddNote(CPoint(100, 100), text);
    std::list<const IPlotDataSource*> sources;
    DocOf().GetAllSources(sources, false);
    // The note's ID is found by the item name of its source. The loop runs to the end, so with
    // several notes the last one listed would win; the tests here add one.
    for (const IPlotDataSource* source : sources)
      if (source->GetItemName() == AString(L"NoteDataSource")) m_noteID = source->GetID();
    return *DrawingOf<IPlotDrawing>(m_noteID);
  }
  template <class Drawing>
  const Drawing* DrawingOf(long sourceID) {
    // A source can have several drawings and the document lists them by their base type, so the
    // first one that casts to the wanted class is taken.
    std::list<const IPlotDrawing*> drawings;
    DocOf().GetDrawings(sourceID, drawings);
    for (const IPlotDrawing* d : drawings)
      if (auto* wanted = dynamic_cast<const Drawing*>(d)) return wanted;
    // ASSERT macros need a function returning void, hence a recorded failure and a null result.
    ADD_FAILURE() << "no drawing for source " << sourceID;
    return nullptr;
  }
  // The count is GetCurrentSelection's own result; the list it fills is dropped.
  unsigned Selected() {
    std::list<const IPlotDrawing*> selection;
    return DocOf().GetCurrentSelection(selection);
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  // Set by AddNote; -1 as long as no note was found.
  long m_noteID = -1;
};

// --- Deleting the selection

// A note drawing the user may delete.
class DeletableNote : public SampleDrawing {
 public:
  // Takes the source of the document's real note, so deleting this drawing has a source to remove,
  // and NoteExists() can tell whether that happened.
  DeletableNote(long id, const IPlotDataSource* source, IPlotDoc* doc)
      : SampleDrawing(id, source, doc, Kind::kNote) {}
  bool CanDelete() const override { return true; }
};

// The sample kind lets curves and notes be selected together, as the Delete key meets them.
class DeleteSelectionTest : public PlotModuleTest {
 protected:
  // The sample kind and the plot must use the same number, otherwise the plot would not follow the
  // sample kind's selection rules.
  static constexpr int kType = 1;
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Has to be in place before the plot is created, and is released in TearDown after the plot is
    // gone.
    m_kind = std::make_unique<ScopedSamplePlotKind>(kType);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P", nullptr, nullptr));
    m_owner.AddTrace(7, L"T7");
    // A curve of trace 7 and one of a source no trace owns.
    m_curveSource = std::make_unique<CurveDataSource>(Data().GetCurveDataSourceID(7, 1), &Data());
    // 880 is a free number, not one obtained from GetCurveDataSourceID for a trace and a curve, so
    // no trace ID of the owner can be found for it.
    m_strayCurveSource = std::make_unique<CurveDataSource>(880, &Data());
    // The curves are built on the two sources above, which is why TearDown releases the curves
    // first.
    m_curve = std::make_unique<DeletableCurve>(881, *m_curveSource, &DocOf());
    m_strayCurve = std::make_unique<DeletableCurve>(882, *m_strayCurveSource, &DocOf());
    DocOf().AddNote(CPoint(100, 100), L"a note");
    std::list<const IPlotDataSource*> sources;
    DocOf().GetAllSources(sources, false);
    for (const IPlotDataSource* source : sources)
      if (source->GetItemName() == AString(L"NoteDataSource")) m_noteID = source->GetID();
    m_note = std::make_unique<DeletableNote>(883, Data().GetPlotDataSource(m_noteID), &DocOf());
    // Has no source and does not override CanDelete: the drawing that DeleteSelection must leave
    // alone.
    m_fixed = std::make_unique<SampleDrawing>(884, nullptr, &DocOf(), SampleDrawing::Kind::kOther);
    // The casts give the braced list a single element type. The document receives plain pointers
    // and the fixture keeps ownership, so the drawings must be taken out again before they are
    // destroyed.
    for (const IPlotDrawing* d : {static_cast<const IPlotDrawing*>(m_curve.get()),
                                  static_cast<const IPlotDrawing*>(m_strayCurve.get()),
                                  static_cast<const IPlotDrawing*>(m_note.get()),
                                  static_cast<const IPlotDrawing*>(m_fixed.get())})
      DocOf().AddDrawObject(d, false);
  }
  void TearDown() override {
    // Done while both the document and the drawings are alive, so that the document is not left
    // with pointers to destroyed drawings.
    for (const IPlotDrawing* d : {static_cast<const IPlotDrawing*>(m_curve.get()),
                                  static_cast<const IPlotDrawing*>(m_strayCurve.get()),
                                  static_cast<const IPlotDrawing*>(m_note.get()),
                                  static_cast<const IPlotDrawing*>(m_fixed.get())})
      DocOf().RemoveDrawObject(d, false);
    // The order from here on follows who uses whom: the plot, then the drawings, then the sources
    // under the curves, and last the kind the plot was created with.
    m_plot.reset();
    m_note.reset();
    m_fixed.reset();
    m_curve.reset();
    m_strayCurve.reset();
    m_curveSource.reset();
    m_strayCurveSource.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& DocOf() { return Doc(*m_plot); }
  PlotDisplayDataManager& Data() { return DocOf().GetDisplayDataManager(); }
  // Asks by the remembered ID, so it holds no pointer to a source that may have been deleted.
  bool NoteExists() { return Data().GetPlotDataSource(m_noteID) != nullptr; }
  void Select(std::list<const IPlotDrawing*> drawings) {
    DocOf().SetSelection(drawings, false);
    std::list<const IPlotDrawing*> selection;
    // A drawing the document did not accept would make the later deletion prove nothing. ASSERT_EQ
    // leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_EQ(DocOf().GetCurrentSelection(selection), drawings.size());
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<CurveDataSource> m_curveSource;
  std::unique_ptr<CurveDataSource> m_strayCurveSource;
  std::unique_ptr<DeletableCurve> m_curve;
  std::unique_ptr<DeletableCurve> m_strayCurve;
  std::unique_ptr<DeletableNote> m_note;
  std::unique_ptr<SampleDrawing> m_fixed;
  long m_noteID = -1;
};

// One selected curve decides the path for the whole selection: the owner is asked to delete the
// trace and the note's source is left in place, although the note could be deleted.
TEST_F(DeleteSelectionTest, ACurveAndANoteDeleteOnlyTheCurvesTraceThroughTheOwner) {
  Select({m_curve.get(), m_note.get()});
  DocOf().DeleteSelection();
  // The vector holds one entry per call and the set the trace IDs of that call, so this means a
  // single call for trace 7.
  EXPECT_EQ(m_owner.m_deleteCalls, (std::vector<std::set<long>>{{7}}));
  EXPECT_TRUE(NoteExists());
  // The note still exists but is no longer selected: the curve path empties the whole selection.
  EXPECT_FALSE(DocOf().IsAnythingSelected());
}

// With no curve selected the owner is not involved. The note's source is removed, and the
// selection shrinks to m_fixed, which refuses deletion.
TEST_F(DeleteSelectionTest, WithoutCurvesTheSourcesGoAndWhatCannotBeDeletedStaysSelected) {
  Select({m_note.get(), m_fixed.get()});
  DocOf().DeleteSelection();
  EXPECT_FALSE(NoteExists());
  EXPECT_TRUE(m_owner.m_deleteCalls.empty());
  std::list<const IPlotDrawing*> selection;
  DocOf().GetCurrentSelection(selection);
  EXPECT_EQ(selection, std::list<const IPlotDrawing*>{m_fixed.get()});
}

// The stray curve still leads to the curve path. Finding no trace ID is reported, the owner is not
// called, and the note survives while the selection is cleared as after a success.
TEST_F(DeleteSelectionTest, CurvesWithoutTraceIdsAreReportedAndCountAsDone) {
  Select({m_strayCurve.get(), m_note.get()});
  diag::AssertSink::Reset();
  DocOf().DeleteSelection();
  EXPECT_TRUE(diag::AssertSink::Has("the selected curves belong to no trace of the owner"));
  EXPECT_TRUE(m_owner.m_deleteCalls.empty());
  EXPECT_TRUE(NoteExists());
  EXPECT_FALSE(DocOf().IsAnythingSelected());
}

// Three cases: an empty selection gives false, one drawing that refuses hiding gives false, and
// adding the note gives true, so one hideable drawing is enough.
TEST_F(DeleteSelectionTest, HideableMeansASelectedDrawingThatMayBeHidden) {
  EXPECT_FALSE(DocOf().IsAnythingHideableSelected());
  HiddenOnly hidden(885, &DocOf());
  DocOf().AddDrawObject(&hidden, false);
  Select({&hidden});
  EXPECT_FALSE(DocOf().IsAnythingHideableSelected());
  Select({&hidden, m_note.get()});
  EXPECT_TRUE(DocOf().IsAnythingHideableSelected());
  // The document was given the address of a local, which must be taken back before the scope ends.
  DocOf().RemoveDrawObject(&hidden, false);
}

// --- Colour keys of traces

TEST_F(PlotDocEditTest, OneColourKeyPerTraceIsKeptAndShownInTheView) {
  auto first = std::make_unique<TestColorKey>(&DocOf(), 7);
  // Ownership passes only on success, so release() waits until this has held; after a refusal the
  // unique_ptr still deletes the key.
  ASSERT_TRUE(DocOf().AddColorKeyToPlotDoc(first.get()));
  TestColorKey* kept = first.release();  // the document owns it now
  std::vector<IColorKey*> keys;
  DocOf().GetAllColorKeys(keys);
  EXPECT_EQ(keys, std::vector<IColorKey*>{kept});
  EXPECT_EQ(View().GetColorKeys(), std::vector<IColorKey*>{kept});

  // A second key for the same trace is refused and stays the caller's.
  TestColorKey again(&DocOf(), 7);
  // The key lives on the stack, which works only because a refused key is not taken over and
  // therefore not deleted by the document.
  EXPECT_FALSE(DocOf().AddColorKeyToPlotDoc(&again));
  DocOf().GetAllColorKeys(keys);
  // The vector still held one key from the earlier call, so a size of 1 also shows that
  // GetAllColorKeys refills the list instead of adding to it.
  EXPECT_EQ(keys.size(), 1u);

  // Only trace keys are kept.
  diag::AssertSink::Reset();
  // Implements IColorKey directly and is no CReportColorKey, so it has no trace to be kept under.
  PlainColorKey plain;
  EXPECT_FALSE(DocOf().AddColorKeyToPlotDoc(&plain));
  EXPECT_TRUE(
      diag::AssertSink::Has("rptClrkey && \"the document keeps only the colour keys of traces\""));
}

TEST_F(PlotDocEditTest, AKeyStaysWhileAnotherCurveOfItsTraceUsesIt) {
  const ICurveDrawing& first = AddCurve(7, 1);
  const ICurveDrawing& second = AddCurve(7, 2);
  auto key = std::make_unique<TestColorKey>(&DocOf(), 7);
  ASSERT_TRUE(DocOf().AddColorKeyToPlotDoc(key.get()));
  IColorKey* kept = key.release();

  // Curve 2 still draws trace 7, so the call returns false and the view keeps the key. The cast is
  // needed because AddCurve hands out const references.
  EXPECT_FALSE(DocOf().RemoveColorKeyForCurveDrawing(const_cast<ICurveDrawing&>(first)));
  EXPECT_EQ(View().GetColorKeys(), std::vector<IColorKey*>{kept});

  // The trace's last curve takes the key with it (deleting it).
  ASSERT_TRUE(m_plot->DeleteTrace(first.GetCurveDataSource()->GetID(), true));
  EXPECT_TRUE(DocOf().RemoveColorKeyForCurveDrawing(const_cast<ICurveDrawing&>(second)));
  std::vector<IColorKey*> keys;
  DocOf().GetAllColorKeys(keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(View().GetColorKeys().empty());

  // A curve whose trace has no key: reported.
  diag::AssertSink::Reset();
  // The same curve again: its key went with the previous call, so the answer is false and this
  // time the sink has a report.
  EXPECT_FALSE(DocOf().RemoveColorKeyForCurveDrawing(const_cast<ICurveDrawing&>(second)));
  EXPECT_TRUE(diag::AssertSink::Has("the curve's trace has no colour key to remove"));
}

// --- The property editor

TEST_F(PlotDocEditTest, TheEditorIsOwnedByThePlotOnlyWhileItShowsThePlotsOwner) {
  FakePropEditor window;
  FakePropEditor dialog;
  Desktop().SetPropertyWindow(&window);
  Desktop().SetPropertyDialog(&dialog);
  // Both editors are open but show no owner, and being open is not enough.
  EXPECT_FALSE(DocOf().OwnsPropWin());
  EXPECT_FALSE(DocOf().OwnsPropDlg());

  // Ownership is decided by the address of the owner, so the fakes must be given the very object
  // GetPropOwner returns.
  window.m_owner = &DocOf().GetPropOwner();
  dialog.m_owner = &DocOf().GetPropOwner();
  EXPECT_TRUE(DocOf().OwnsPropWin());
  EXPECT_TRUE(DocOf().OwnsPropDlg());
  // The owner is unchanged, so the false below comes from the closed dialog alone.
  dialog.m_open = false;
  EXPECT_FALSE(DocOf().OwnsPropDlg());

  // Without a property server manager: owned by none, and the owner is reported.
  DocOf().SetPropertyServerManager(nullptr);
  diag::AssertSink::Reset();
  EXPECT_FALSE(DocOf().OwnsPropWin());
  // Called for its report; the returned owner does not matter here.
  DocOf().GetPropOwner();
  EXPECT_TRUE(diag::AssertSink::Has("m_plotPropertyServerManager"));
}

// Names are matched without regard to case, and a name nobody answers gives null. The order of the
// search shows only when two servers share a name, which the drawing added further down brings
// about.
TEST_F(PlotDocEditTest, ServersAreFoundByNameInDrawingsThenTheGeneralThenTheDisplayType) {
  IPlotPropertyServer* typeProperty = DocOf().GetDisplayTypeManager()->GetDisplayTypeProperty();
  ASSERT_NE(typeProperty, nullptr);
  const AString typeName = typeProperty->GetDisplayName();
  // The name is in capitals although the server calls itself Plot1:CartesianDisplayTypeProperty.
  // The cast brings both sides of the comparison to the same base type.
  EXPECT_EQ(DocOf().GetPlotIPropServer(L"PLOT1:CARTESIANDISPLAYTYPEPROPERTY"),
            static_cast<IPropServer*>(typeProperty));
  IPropServer* general = DocOf().GetPlotIPropServer(L"plot1:general");
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(dynamic_cast<IPlotPropertyServer*>(general)->GetDisplayName(),
            AString(L"Plot1:General"));
  EXPECT_EQ(DocOf().GetPlotIPropServer(L"Plot1:Nothing"), nullptr);

  // A drawing's server of the same name comes first.
  auto drawing = std::make_unique<DrawingWithServer>(901, &DocOf(), L"Plot1:General");
  // Now two servers answer to Plot1:General, and the drawing's must win over the general one found
  // above.
  DocOf().AddDrawObject(drawing.get(), false);
  EXPECT_EQ(DocOf().GetPlotIPropServer(L"PLOT1:GENERAL"),
            static_cast<IPropServer*>(&drawing->m_server));
  // The document holds a plain pointer to the drawing, so it is removed before the unique_ptr
  // frees it.
  DocOf().RemoveDrawObject(drawing.get(), false);
  EXPECT_EQ(typeName, AString(L"Plot1:CartesianDisplayTypeProperty"));
}

// --- Context menu and in-place editing

TEST_F(PlotDocEditTest, TheContextMenuNeedsTheView) {
  CMenu menu;
  menu.CreatePopupMenu();
  std::vector<CCmdTarget*> targets;
  EXPECT_TRUE(m_plot->InsertContextMenu(menu, targets, 0, CPoint(20, 20)));
  EXPECT_GT(menu.GetMenuItemCount(), 0);

  // Created but never given to InitPlot, so it has no view. The call must then fail without
  // touching the menu.
  auto bare = CreatePlot(&m_owner);
  CMenu untouched;
  untouched.CreatePopupMenu();
  diag::AssertSink::Reset();
  EXPECT_FALSE(bare->InsertContextMenu(untouched, targets, 0, CPoint(20, 20)));
  EXPECT_EQ(untouched.GetMenuItemCount(), 0);
  EXPECT_TRUE(diag::AssertSink::Has("a context menu needs the plot's view"));
}

TEST_F(PlotDocEditTest, LeavingInPlaceEditingClearsTheSelectionAndRepaintsTheView) {
  const IPlotDrawing& note = AddNote(L"n");
  DocOf().SetSelection(note, false);
  // Taken after the selection is made, so repaints caused by selecting are not counted. Only an
  // increase is checked, as the exact number of repaints is no part of the rule.
  const int invalidations = View().GetInvalidateCount();
  m_plot->OnExitInPlaceEditModeOfReportOnEditor();
  EXPECT_EQ(Selected(), 0u);
  EXPECT_GT(View().GetInvalidateCount(), invalidations);
  EXPECT_FALSE(View().IsInteracting());
}

}  // namespace
