// The plot document's selection, highlight and drawing sink: what is selected and in which
// order, who is told (status line, property editor, views, the plot kind, the host's trace
// selection), which drawings reach the views, and what the document forgets with a drawing.
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/units/Units.h"
#include "kxface/desktop/CDesktop.h"
#include "kxscene/drawing/IDrawing3DSink.h"
#include "mfc/wnd/CView.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/CurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotView.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "properties/CPlotPropertyServerManager.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleDrawing.h"

namespace {

// SetUp registers MakeManager and MakeView under this plot type, so an InitPlot with it builds the
// recording doubles below.
constexpr int kType = 1;

// Ids of drawings, as the logs show them: "3 5".
std::string Ids(const std::list<const IPlotDrawing*>& drawings) {
  std::string text;
  for (const IPlotDrawing* d : drawings) {
    if (!text.empty()) text += ' ';
    // A null entry is written out as "null", so a wrong list shows up in the comparison instead of
    // crashing the test.
    text += d ? std::to_string(d->GetDrawingID()) : "null";
  }
  return text;
}

// A null pointer and a drawing that is no IPlotDrawing both give "?", because dynamic_cast answers
// null for either. The "top ?" entries in the tests rely on this.
std::string IdOf(const IDrawing3D* drawing) {
  auto* d = dynamic_cast<const IPlotDrawing*>(drawing);
  return d ? std::to_string(d->GetDrawingID()) : "?";
}

// The plot kind's view as the document sees it: every call that reaches it, in order.
class RecordingView : public CView, public IPlotView, public IDrawing3DSink {
 public:
  std::vector<std::string> m_log;
  // While set, the add and remove calls answer false. They still log first, so a refused call can
  // be seen in m_log.
  bool m_refuse = false;

  void OnDraw(CDC*) override {}
  // --- IDrawing3DSink
  bool AddDrawObject(const IDrawing3D* drawing, bool) override {
    m_log.push_back("add " + IdOf(drawing));
    return !m_refuse;
  }
  // The brackets tell a list call from a single one: drawing 2 alone is "add 2" through the other
  // overload and "add [2]" through this one.
  bool AddDrawObject(const std::list<const IDrawing3D*>& drawings, bool) override {
    std::string ids;
    for (const IDrawing3D* d : drawings) {
      if (!ids.empty()) ids += ' ';
      ids += IdOf(d);
    }
    m_log.push_back("add [" + ids + "]");
    return !m_refuse;
  }
  bool RemoveDrawObject(const IDrawing3D* drawing, bool) override {
    m_log.push_back("remove " + IdOf(drawing));
    return !m_refuse;
  }
  bool RemoveAllDrawObjects(bool) override {
    m_log.push_back("remove all");
    return !m_refuse;
  }
  // Replacing and the colour keys are accepted without a log entry, so tests that compare the
  // whole log do not notice them.
  bool ReplaceDrawObject(const IDrawing3D*, const IDrawing3D*, bool) override { return true; }
  bool AddColorKey(IColorKey*) override { return true; }
  bool RemoveColorKey(IColorKey*) override { return true; }
  // --- IPlotView
  std::unique_ptr<IPlotProbeHit> ProbeHit(int, int) override { return nullptr; }
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int, int) override { return nullptr; }
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }
  void ReadViewInfo(const io::CBlock*) override {}
  void WriteViewInfo(io::CBlock&) const override {}
  CView3D* GetView3D() override { return nullptr; }
  void UpdateForCommand(IVelmarCommand*) override {}
  void UpdateLayout(bool) override {}
  void SynchronizeDrawings() override {}
  void DrawHighlights(const CDrawingHighlightContext&) override {}
  void RefreshDrawings(const std::list<const IPlotDrawing*>& drawings, bool) override {
    m_log.push_back("refresh [" + Ids(drawings) + "]");
  }
  void RefreshDrawing(const IPlotDrawing*, bool) override {}
  void InvalidateLayout(bool) override {}
  void RelayoutDrawings(bool) override {}
  // Logged as "top" with the drawing's id. A call without a drawing is logged as "top ?".
  void SortDrawings(const IDrawing3D* drawing, bool) override {
    m_log.push_back("top " + IdOf(drawing));
  }
  bool GetStateFlag() const override { return false; }
  // Dereferences m_pDoc without a check. MakeView sets it, but views that a test builds on its own
  // stack leave it null and must not be asked for their document.
  IPlotDoc& GetPlotDoc() const override { return *m_pDoc; }
  void SetActive(bool) override {}
  bool IsInteracting() const override { return false; }
  void ResetInteraction() override {}
  void HandleMouseWheel(int, int, short, unsigned) override {}
  long GetViewID() const override { return 1; }

  IPlotDoc* m_pDoc = nullptr;
};

// The sample manager with selection rules a test sets: drawings selected together with a
// drawing, drawings the policy refuses, and the selection hook's calls.
class SelectionManager : public SampleDisplayTypeManager {
 public:
  using SampleDisplayTypeManager::SampleDisplayTypeManager;
  // An entry in m_together replaces the sample manager's answer completely, so the clicked drawing
  // has to be in its own list if it is to be selected too. The result is appended to out, and
  // drawings without an entry fall back to the base class.
  void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                           const IPlotDrawing& drawing) const override {
    auto it = m_together.find(&drawing);
    if (it == m_together.end()) return SampleDisplayTypeManager::GetDrawingsToSelect(out, drawing);
    out.insert(out.end(), it->second.begin(), it->second.end());
  }
  // Judges by the candidate alone and ignores the selection so far, so a refused drawing is
  // refused whatever else is selected.
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing& candidate) const override {
    return m_refused.count(&candidate) == 0;
  }
  void NotifySelectionChanged(bool add) override { m_hook.push_back(add); }
  bool ShowDrawingInViews(const IPlotDrawing& drawing) const override {
    return m_notInNewViews.count(&drawing) == 0;
  }

  // The rules are keyed by address, so the drawings named here must be the very objects given to
  // the document.
  std::map<const IPlotDrawing*, std::list<const IPlotDrawing*>> m_together;
  std::set<const IPlotDrawing*> m_refused;
  std::set<const IPlotDrawing*> m_notInNewViews;
  std::vector<bool> m_hook;
};

// The kind makers are plain function pointers and cannot capture the fixture, so they leave what
// they made last in these two pointers. A second InitPlot in a test therefore redirects Manager()
// and View() to the new plot.
SelectionManager* s_manager = nullptr;
RecordingView* s_view = nullptr;

IDisplayTypeManager* MakeManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  return s_manager = new SelectionManager(doc, plotType);
}
CView* MakeView(IPlotDoc& doc) {
  s_view = new RecordingView;
  // Set before the view is handed back, so that GetPlotDoc works from the document's first call
  // on.
  s_view->m_pDoc = &doc;
  return s_view;
}

// What the property editor is handed: the selection's ids and whether the dialog shows too.
class RecordingProperties : public CPlotPropertyServerManager {
 public:
  // The log is held by reference and belongs to the fixture, so it has to outlive the document
  // that takes this object over.
  RecordingProperties(IPlotDoc& doc, std::vector<std::string>& log)
      : CPlotPropertyServerManager(doc), m_log(log) {}
  void ShowSelectionProperties(const std::list<const IPlotDrawing*>& selection,
                               bool showDialog) override {
    // Selection 1 and 2 gives "[1 2]", or "[1 2] dialog" when the dialog is asked for. An empty
    // selection gives "[]".
    m_log.push_back("[" + Ids(selection) + "]" + (showDialog ? " dialog" : ""));
  }

 private:
  std::vector<std::string>& m_log;
};

// A curve drawing with a name of the host's form "trace:curve".
class NamedCurve : public SampleCurveDrawing {
 public:
  // The name is handed out unchanged by GetName, which lets a test choose the trace part before
  // the colon that the search by trace compares.
  NamedCurve(long id, ICurveDataSource& source, IPlotDoc* doc, AString name)
      : SampleCurveDrawing(id, source, doc), m_name(std::move(name)) {}
  AString GetName() const override { return m_name; }

 private:
  AString m_name;
};

class PlotDocSelectionTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    const PlotKindMakers makers{&MakeManager, &MakeView};
    // The makers must be registered before InitPlot, which runs them. The check on s_view below
    // confirms that it did.
    SetPlotKindOverride(kType, &makers);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P", nullptr, nullptr));
    ASSERT_NE(s_view, nullptr);
    // Replaces the property manager only after InitPlot, so m_properties holds nothing from the
    // plot's construction.
    Doc().SetPropertyServerManager(std::make_unique<RecordingProperties>(Doc(), m_properties));
  }
  void TearDown() override {
    m_plot.reset();  // before the drawings it holds
    // Drawings go before the curve sources, because each NamedCurve was built on a reference to
    // its source.
    m_drawings.clear();
    m_curveSources.clear();
    s_manager = nullptr;
    s_view = nullptr;
    PlotModuleTest::TearDown();
  }
  PlotDoc& Doc() { return PlotModuleTest::Doc(*m_plot); }
  SelectionManager& Manager() { return *s_manager; }
  RecordingView& View() { return *s_view; }

  // A drawing of the kind given to the document (and so to the view).
  const SampleDrawing& Add(long id, SampleDrawing::Kind kind = SampleDrawing::Kind::kNote) {
    // The fixture owns the drawing and the document gets a bare pointer. The returned reference
    // stays valid when the vector grows, since only the unique_ptrs move and not the drawings.
    m_drawings.push_back(std::make_unique<SampleDrawing>(id, nullptr, &Doc(), kind));
    Doc().AddDrawObject(m_drawings.back().get(), false);
    return *m_drawings.back();
  }
  const NamedCurve& AddCurve(long id, const wchar_t* name) {
    // The source is stored first so that the curve's reference to it outlives this call. Its id is
    // offset by 100 to keep it apart from the drawing ids: curve 2 gets source 102.
    m_curveSources.push_back(
        std::make_unique<CurveDataSource>(100 + id, &Doc().GetDisplayDataManager()));
    auto curve = std::make_unique<NamedCurve>(id, *m_curveSources.back(), &Doc(), name);
    // Taken before the move below, after which curve is null.
    const NamedCurve& made = *curve;
    m_drawings.push_back(std::move(curve));
    Doc().AddDrawObject(&made, false);
    return made;
  }
  // Ids in the order the document reports them, which is what the tests compare. An empty
  // selection gives an empty string.
  std::string Selection() {
    std::list<const IPlotDrawing*> selection;
    Doc().GetCurrentSelection(selection);
    return Ids(selection);
  }
  // Forgets what was recorded so far.
  void Forget() {
    // Only the records are cleared. Selection, highlight and the manager's rules stay, so a test
    // can build up a state, call this, and then compare the logs of the next step exactly.
    View().m_log.clear();
    m_properties.clear();
    Manager().m_hook.clear();
    Desktop().m_statusTexts.clear();
    View().ResetInvalidateCount();
  }
  // The cast is to a reference, so a global desktop of another type throws std::bad_cast here
  // rather than giving a null to trip over later.
  static CDesktop& Desktop() { return dynamic_cast<CDesktop&>(*GetGlobalIDesktop()); }

  // Members are destroyed in reverse order: the plot, the property log, the drawings, then the
  // sources. That matches TearDown, so the order of these declarations matters if a test ends
  // without it.
  std::vector<std::unique_ptr<CurveDataSource>> m_curveSources;
  std::vector<std::unique_ptr<SampleDrawing>> m_drawings;
  std::vector<std::string> m_properties;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(PlotDocSelectionTest, SelectingWithoutAddReplacesUnlessTheDrawingIsAllThatIsSelected) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  EXPECT_TRUE(Doc().SetSelection(d, false));
  Forget();
  // False means that nothing changed: drawing 1 is already the whole selection, so neither the
  // view nor the status line hears of it.
  EXPECT_FALSE(Doc().SetSelection(d, false));
  EXPECT_EQ(Selection(), "1");
  EXPECT_TRUE(View().m_log.empty());
  EXPECT_TRUE(Desktop().m_statusTexts.empty());

  EXPECT_TRUE(Doc().SetSelection(e, true));
  EXPECT_EQ(Selection(), "1 2");
  // Drawing 1 is selected here as well, but together with 2, so the call cuts the selection down
  // to it and reports a change.
  EXPECT_TRUE(Doc().SetSelection(d, false));
  EXPECT_EQ(Selection(), "1");
}

TEST_F(PlotDocSelectionTest, AddingToggles) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  Doc().SetSelection(e, true);
  Doc().SetSelection(d, true);
  EXPECT_EQ(Selection(), "2 1");  // the order of selection, not of drawing
  // Drawing 2 is already selected, so adding it again takes it out and "2 1" becomes "1". That
  // counts as a change too.
  EXPECT_TRUE(Doc().SetSelection(e, true));
  EXPECT_EQ(Selection(), "1");
  EXPECT_TRUE(Doc().IsDrawingSelected(d));
  EXPECT_FALSE(Doc().IsDrawingSelected(e));
}

TEST_F(PlotDocSelectionTest, AListOfTwoWithoutAddSelectsBothAndCallsTheKindsHook) {
  const SampleDrawing& c = Add(1);
  const SampleDrawing& d = Add(2);
  const SampleDrawing& e = Add(3);
  Doc().SetSelection(c, false);
  Forget();
  // Drawing 1 is dropped because add is false, and the new selection keeps the order of the list,
  // 3 before 2. Both arrive as one change, with one hook call and one status text.
  EXPECT_TRUE(Doc().SetSelection({&e, &d}, false));
  EXPECT_EQ(Selection(), "3 2");
  EXPECT_EQ(Manager().m_hook, std::vector<bool>{false});
  EXPECT_EQ(Desktop().m_statusTexts.size(), 1u);

  // Nothing changes: neither notification nor hook.
  Forget();
  EXPECT_FALSE(Doc().SetSelection(std::list<const IPlotDrawing*>{}, true));
  EXPECT_TRUE(Manager().m_hook.empty());
  EXPECT_TRUE(m_properties.empty());
}

TEST_F(PlotDocSelectionTest, DrawingsSelectedTogetherAndARefusedOneStillComesToTheTop) {
  const SampleDrawing& clicked = Add(1);
  const SampleDrawing& partner = Add(2);
  const SampleDrawing& refused = Add(3);
  // The refused drawing stands between two accepted ones, so the test shows that a refusal does
  // not end the walk through the list.
  Manager().m_together[&clicked] = {&clicked, &refused, &partner};
  Manager().m_refused.insert(&refused);
  Forget();
  // Drawings 1 and 2 are selected and 3 is refused. All three are brought to the top in list
  // order, 3 included, because 1 had already changed the selection when its turn came.
  EXPECT_TRUE(Doc().SetSelection(clicked, true));
  EXPECT_EQ(Selection(), "1 2");
  // Then the views sort again for the selection as it now is ("?": no drawing named).
  EXPECT_EQ(View().m_log, (Log{"top 1", "top 3", "top 2", "top ?"}));

  // Refused first, before anything changed: left as it is and not brought up.
  Manager().m_together[&refused] = {&refused, &partner};
  Forget();
  EXPECT_TRUE(Doc().SetSelection(refused, true));
  // The partner 2 was selected by the step before, so adding it again toggles it out and leaves 1.
  // It still comes to the top although it is no longer selected.
  EXPECT_EQ(Selection(), "1");
  EXPECT_EQ(View().m_log, (Log{"top 2", "top ?"}));
}

TEST_F(PlotDocSelectionTest, AChangeShowsTheCountHandsThePropertiesOverAndRepaints) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  Doc().SetSelection(d, true);
  Forget();
  Doc().SetSelection(e, true);
  // The text counts the whole selection and not what was added: 1 was selected before, 2 joins it,
  // so it says 2.
  EXPECT_EQ(Desktop().m_statusTexts, std::vector<AString>{L"2 items selected."});
  EXPECT_EQ(m_properties, (Log{"[1 2]"}));
  EXPECT_GT(View().GetInvalidateCount(), 0);

  Forget();
  // The double click hands over the unchanged selection again, this time asking for the dialog.
  Doc().HandleSelectionDoubleClick();
  EXPECT_EQ(m_properties, (Log{"[1 2] dialog"}));

  // Without a property server manager the rest still happens.
  Doc().SetPropertyServerManager(nullptr);
  Forget();
  // Drawing 1 is toggled out of the selection of 1 and 2, which leaves one. The wording has no
  // singular form, hence "1 items".
  Doc().SetSelection(d, true);
  Doc().HandleSelectionDoubleClick();
  EXPECT_EQ(Desktop().m_statusTexts, std::vector<AString>{L"1 items selected."});
  EXPECT_TRUE(m_properties.empty());
}

TEST_F(PlotDocSelectionTest, RemovingAndClearingNotifyOnlyWhenSomethingWasSelected) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  Doc().SetSelection(d, true);
  Forget();
  // Only drawing 1 is selected. The unselected 2 in the same list is passed over, and the call
  // gives one notification, not one per drawing.
  Doc().RemoveFromSelection({&d, &e});
  EXPECT_EQ(Desktop().m_statusTexts.size(), 1u);
  EXPECT_EQ(Selection(), "");
  Forget();
  Doc().RemoveFromSelection({&e});
  EXPECT_TRUE(Desktop().m_statusTexts.empty());

  Doc().ClearSelectionList();
  EXPECT_TRUE(Desktop().m_statusTexts.empty());
  // Since the last Forget two calls ran that had nothing to remove. Together they reached the
  // kind's hook once, although the status line stayed silent.
  EXPECT_EQ(Manager().m_hook, std::vector<bool>{false});
}

TEST_F(PlotDocSelectionTest, AClickOnEmptySpaceTellsThePropertyEditorOnce) {
  const SampleDrawing& d = Add(1);
  // Nothing was selected, so there is no change to announce, yet the property editor is still
  // handed the empty selection.
  Doc().MouseDownOnEmptyArea(false);
  EXPECT_EQ(m_properties, (Log{"[]"}));
  EXPECT_TRUE(Desktop().m_statusTexts.empty());

  Doc().SetSelection(d, true);
  Forget();
  // With true the selection is kept and the property editor is told nothing. A call for it would
  // appear as "[1]" in the log compared below.
  Doc().MouseDownOnEmptyArea(true);
  EXPECT_EQ(Selection(), "1");
  Doc().MouseDownOnEmptyArea(false);
  EXPECT_EQ(Selection(), "");
  EXPECT_EQ(m_properties, (Log{"[]"}));  // by the change, not a second time
  EXPECT_EQ(Desktop().m_statusTexts, std::vector<AString>{L"0 items selected."});
}

TEST_F(PlotDocSelectionTest, RemovingCurvesFromTheSelectionKeepsTheRestQuietly) {
  const NamedCurve& curve = AddCurve(1, L"T1:a");
  const SampleDrawing& note = Add(2);
  const SampleDrawing& legend = Add(3, SampleDrawing::Kind::kLegend);
  Doc().SetSelection({&curve, &note, &legend}, false);
  EXPECT_TRUE(Doc().IsAnyCurveSelected());
  Forget();
  Doc().RemoveAllCurvesFromSelection();
  // The note and the legend keep their relative order. Neither the status line nor the property
  // editor is told, unlike in the other removals.
  EXPECT_EQ(Selection(), "2 3");
  EXPECT_FALSE(Doc().IsAnyCurveSelected());
  EXPECT_TRUE(Desktop().m_statusTexts.empty());
  EXPECT_TRUE(m_properties.empty());
}

TEST_F(PlotDocSelectionTest, ViewDefaultsHoldBackOnlyTheFirstLegendOrHeaderOfAList) {
  // The plot was already initialised by SetUp, yet these flags take effect on the drawings added
  // below.
  m_viewDefaults.m_legendShown = false;
  m_viewDefaults.m_headerShown = false;
  // Built by hand and not through Add, which would give the document one drawing at a time. The
  // rule under test concerns a single list.
  m_drawings.push_back(
      std::make_unique<SampleDrawing>(1, nullptr, &Doc(), SampleDrawing::Kind::kPlotHeader));
  m_drawings.push_back(
      std::make_unique<SampleDrawing>(2, nullptr, &Doc(), SampleDrawing::Kind::kNote));
  m_drawings.push_back(
      std::make_unique<SampleDrawing>(3, nullptr, &Doc(), SampleDrawing::Kind::kLegend));
  Forget();
  Doc().AddDrawObject({m_drawings[0].get(), m_drawings[1].get(), m_drawings[2].get()}, false);
  // The header 1 comes first and is held back. The legend 3 is the second of the two kinds in the
  // list and passes, in spite of its own flag being off.
  EXPECT_EQ(View().m_log, (Log{"add [2 3]"}));
  std::vector<INamedDrawing3D*> all;
  Doc().GetAllDrawings(all);
  EXPECT_EQ(all.size(), 4u);  // registered all the same, beside the plot's own header

  // A new view gets neither, nor what the kind keeps out of new views.
  const SampleDrawing& kept = Add(4);
  // Added to the rule after drawing 4 has already reached the first view, so it affects only the
  // new view below.
  Manager().m_notInNewViews.insert(&kept);
  RecordingView fresh;
  Doc().AddAllDrawingsTo(&fresh);
  // Of the four drawings, 1 and 3 fall to the view defaults and 4 to the manager's rule. The
  // remaining one comes through the single-drawing call, hence no brackets.
  EXPECT_EQ(fresh.m_log, (Log{"add 2"}));
}

TEST_F(PlotDocSelectionTest, RestoredHiddenDrawingsAreRegisteredButNotShown) {
  // The plot from SetUp is given up first, since the saved block is read by the InitPlot of a new
  // one.
  m_plot.reset();
  // A saved plot whose drawing 2 was hidden.
  io::CBlock saved(L"Plot");
  io::CBlockPtr wrapperDoc(L"WrapperDoc");
  // The hidden ids are nested as Plot, WrapperDoc, HiddenDrawings, with the drawing's id as a
  // plain value.
  io::CBlockFuncPtr hidden(L"HiddenDrawings");
  *hidden << io::CBlock_value(2L);
  *wrapperDoc << hidden;
  saved << wrapperDoc;
  m_plot = CreatePlot(&m_owner);
  ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P", &saved, nullptr));
  ASSERT_TRUE(Doc().AreHiddenDrawingsRestored());
  Add(1);
  Add(2);
  // The last entry is still that of drawing 1, so adding 2 afterwards sent nothing to the view.
  // With restored hidden drawings even a single add arrives as a list.
  EXPECT_EQ(View().m_log.back(), "add [1]");
  EXPECT_NE(Doc().GetDrawingByID(2), nullptr);

  // A new view gets the shown drawings as one list.
  RecordingView fresh;
  Doc().AddAllDrawingsTo(&fresh);
  EXPECT_EQ(fresh.m_log, (Log{"add [1]"}));
}

TEST_F(PlotDocSelectionTest, RemovingADrawingTakesItOutOfSelectionAndHighlight) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  Doc().SetSelection(d, true);
  Doc().HighlightDrawing(&d, nullptr);
  Forget();
  // Drawing 2 is neither selected nor highlighted, so its removal reaches the view and leaves the
  // status line alone.
  Doc().RemoveDrawObject(&e, false);
  EXPECT_EQ(View().m_log, (Log{"remove 2"}));
  EXPECT_TRUE(Desktop().m_statusTexts.empty());

  Doc().RemoveDrawObject(&d, false);
  EXPECT_EQ(Selection(), "");
  // The address is still valid for this question, because the fixture keeps the drawing alive
  // after the document has forgotten it.
  EXPECT_FALSE(Doc().GetHighlightDrawingContext().Contains(&d));
  EXPECT_EQ(Desktop().m_statusTexts, std::vector<AString>{L"0 items selected."});
  EXPECT_EQ(Doc().GetDrawingByID(1), nullptr);

  const SampleDrawing& f = Add(3);
  Doc().SetSelection(f, true);
  Doc().HighlightDrawing(&f, nullptr);
  Doc().RemoveAllDrawObjects(false);
  EXPECT_EQ(Selection(), "");
  EXPECT_TRUE(Doc().GetHighlightDrawingContext().GetItems().empty());
  // The view is told once for everything and not drawing by drawing.
  EXPECT_EQ(View().m_log.back(), "remove all");
}

TEST_F(PlotDocSelectionTest, AViewThatRefusesIsReportedAndTheDocumentGoesOn) {
  View().m_refuse = true;
  Add(1);
  // The refusal is reported through the assert sink, but the drawing stays registered, as the
  // lookup below shows.
  EXPECT_TRUE(diag::AssertSink::Has("bStatus"));
  EXPECT_NE(Doc().GetDrawingByID(1), nullptr);
  // The view accepts again before TearDown begins.
  View().m_refuse = false;
}

TEST_F(PlotDocSelectionTest, CurvesOfATraceAreFoundByNameAndSelectedQuietly) {
  const SampleDrawing& note = Add(1);
  AddCurve(2, L"T1:a");
  // The names near "T1" are there to be missed: "T10:a" merely begins with it, and "t1:b" differs
  // in case. Only curves 2 and 5 match the whole part before the colon.
  AddCurve(3, L"T10:a");
  AddCurve(4, L"t1:b");
  AddCurve(5, L"T1:b");
  Doc().SetSelection(note, true);
  Forget();
  std::vector<const IPlotDrawing*> found;
  EXPECT_EQ(Doc().GetAllCurveDrawingsForTrace(found, L"T1", true), 2);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->GetDrawingID(), 2);
  EXPECT_EQ(found[1]->GetDrawingID(), 5);
  // Selecting by trace replaces what was there, so the note 1 is gone. The views repaint, but the
  // status line is not told.
  EXPECT_EQ(Selection(), "2 5");
  EXPECT_TRUE(Desktop().m_statusTexts.empty());
  EXPECT_GT(View().GetInvalidateCount(), 0);

  // Without select the selection stays.
  EXPECT_EQ(Doc().GetAllCurveDrawingsForTrace(found, L"T10", false), 1);
  // The return value counts this search alone, while the vector is appended to: the two curves
  // found before plus "T10:a" make three.
  EXPECT_EQ(found.size(), 3u);
  EXPECT_EQ(Selection(), "2 5");
}

TEST_F(PlotDocSelectionTest, HighlightRefreshesTheDroppedThenTheAdded) {
  const SampleDrawing& d = Add(1);
  const SampleDrawing& e = Add(2);
  const SampleDrawing& f = Add(3);
  auto first = std::make_unique<CDrawingHighlightContext>();
  first->Add(&d, nullptr);
  first->Add(&e, nullptr);
  // The document takes the context over, so a new one is built for each change.
  Doc().HighlightDrawings(std::move(first));
  Forget();

  auto next = std::make_unique<CDrawingHighlightContext>();
  next->Add(&e, nullptr);
  next->Add(&f, nullptr);
  Doc().HighlightDrawings(std::move(next));
  // Going from drawings 1 and 2 to 2 and 3 refreshes 1, which lost its highlight, and then 3,
  // which gained it. Drawing 2 is in both and is not repainted.
  EXPECT_EQ(View().m_log, (Log{"refresh [1]", "refresh [3]"}));
  EXPECT_TRUE(Doc().GetHighlightDrawingContext().Contains(&f));
  EXPECT_FALSE(Doc().GetHighlightDrawingContext().Contains(&d));

  // The same drawings again: nothing to refresh. A null context changes nothing.
  Forget();
  auto same = std::make_unique<CDrawingHighlightContext>();
  same->Add(&e, nullptr);
  same->Add(&f, nullptr);
  Doc().HighlightDrawings(std::move(same));
  // A null context leaves the highlight as it is, whereas HighlightDrawing with a null drawing,
  // further down, empties it.
  Doc().HighlightDrawings(nullptr);
  EXPECT_TRUE(View().m_log.empty());
  EXPECT_EQ(Doc().GetHighlightDrawingContext().GetItems().size(), 2u);

  // No drawing highlights nothing.
  Doc().HighlightDrawing(nullptr, nullptr);
  EXPECT_TRUE(Doc().GetHighlightDrawingContext().GetItems().empty());
}

TEST_F(PlotDocSelectionTest, TheHostsTraceSelectionFollowsTheSelectedCurves) {
  const std::vector<double> x{1, 2, 3};
  const std::vector<double> y{10, 20, 30};
  m_owner.AddTrace(7, L"T7");
  // Both curves belong to trace 7, which lets the test see whether the host is asked once per
  // trace or once per curve.
  for (long curve : {1L, 2L})
    ASSERT_GE(m_plot->AddTrace(L"t1", L"y", L"t2", 3, x.begin(), y.begin(), Units::knone,
                               static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 5, false, 7, curve,
                               false, nullptr),
              0);
  std::vector<INamedDrawing3D*> all;
  // The list also holds drawings that are no curves, such as the plot's own header, so the cast
  // below picks out the two curves.
  Doc().GetAllDrawings(all);
  std::list<const IPlotDrawing*> curves;
  for (INamedDrawing3D* d : all)
    if (auto* curve = dynamic_cast<const ICurveDrawing*>(d)) curves.push_back(curve);
  ASSERT_EQ(curves.size(), 2u);

  Doc().SetSelection(curves, false);
  Doc().SelectTracesOfSelectedCurveDrawings();
  // Two selected curves of one trace give one call with the set {7}, not two calls.
  EXPECT_EQ(m_owner.m_selectCalls, (std::vector<std::set<long>>{{7}}));

  // Deselecting asks the owner only while it has a trace selection.
  Doc().DeselectTraces();
  Doc().DeselectTraces();
  EXPECT_EQ(m_owner.m_deselectCount, 1);

  // Nothing selected: the owner is not asked to select.
  Doc().ClearSelectionList();
  // The count checked next stays at 1, so an empty selection is not passed on as an empty set.
  Doc().SelectTracesOfSelectedCurveDrawings();
  EXPECT_EQ(m_owner.m_selectCalls.size(), 1u);
}

TEST_F(PlotDocSelectionTest, WithoutADisplayTypeManagerTheMapperIsEmpty) {
  // Without InitPlot the document never gets a display-type manager, which is the state this test
  // needs.
  auto bare = CreatePlot(&m_owner);
  PlotDoc& doc = PlotModuleTest::Doc(*bare);
  diag::AssertSink::Reset();
  // Filled beforehand, like the list further down, so that the test proves the outputs are emptied
  // and not just left alone.
  ISourceDrawingMapper::DrawingMap map{{1, {}}};
  EXPECT_EQ(doc.GetAllDrawings(map), 0u);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(diag::AssertSink::Has("No display-type manager to list the drawings"));
  std::list<const IPlotDrawing*> drawings{nullptr};
  EXPECT_EQ(doc.GetDrawings(3, drawings), 0u);
  EXPECT_TRUE(drawings.empty());
  EXPECT_EQ(doc.GetDrawingByID(1), nullptr);

  // Selecting needs the manager: reported, nothing selected.
  SampleDrawing loose(9, nullptr, &doc, SampleDrawing::Kind::kNote);
  // The call fails with a report instead of selecting. The drawing was declared after the plot and
  // so is destroyed before the document it points to.
  EXPECT_FALSE(doc.SetSelection(loose, true));
  EXPECT_TRUE(
      diag::AssertSink::Has("Drawings are selected through the plot kind's display-type manager"));
  EXPECT_FALSE(doc.IsAnythingSelected());
}
