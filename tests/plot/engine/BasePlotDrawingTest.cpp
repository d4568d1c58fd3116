// The drawing bases: pass routing, category texts, colours, property servers and per-view probe
// records, on a plot of the sample kind.
#include <gtest/gtest.h>

#include <memory>

#include "PlotTestFixture.h"
#include "engine/BaseStageDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IgnoringPlotDrawingVisitor.h"
#include "plot/PlotDoc.h"
#include "plot/PlotRenderAttribute.h"
#include "support/TempDir.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// Records which of its draw operations were reached.
class ProbeDrawing : public BasePlotDrawing {
 public:
  using BasePlotDrawing::BasePlotDrawing;
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"probe"; }
  AString GetTypeName() const override { return L"probe"; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override { return nullptr; }
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  int GetDrawingCategory() const override { return m_category; }
  void SetNeedsRebuild() override {}
  // Each call bumps the counter that matches its pass and returns false. DrawPass answers true
  // when no draw operation runs, so a false from it shows that the probe's own result was handed
  // back.
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool opaque) override {
    ++(opaque ? m_opaque : m_transparent);
    return false;
  }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override {
    ++m_overlay;
    return false;
  }
  void Accept(IPlotDrawingVisitor& visitor) const override { visitor.VisitDrawing(*this); }
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  void InvalidateProbeGeometry() override {}

  int m_category = kTracesCategory;
  int m_opaque = 0;
  int m_transparent = 0;
  int m_overlay = 0;
};

class NamedServer : public IPlotPropertyServer {
 public:
  AString GetDisplayName() const override { return L"Owner:Curve1"; }
  // Seven is an arbitrary non-zero answer: it tells a forwarded call apart from the 0 that a
  // drawing without a server gives.
  int AppendPropServerInfo(PropServerTabs&) override { return 7; }
  bool AddToTabs(IPropEditor&) override { return true; }
  bool ApplyPropChanges(PropChanges&, IVelmarCommand*, int) override { return false; }
  bool DoesPropExist(const AString&) override { return false; }
  using IPlotPropertyServer::GetProps;
  void GetProps(PropList&, IDesignEditorInstance*, int, bool) override {}
};

class BasePlotDrawingTest : public PlotModuleTest {
 protected:
  // The base fixture goes first because CreatePlot is handed its m_owner.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
  }
  PlotDoc& TheDoc() { return Doc(*m_plot); }
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(BasePlotDrawingTest, PassesReachTheirDrawOperations) {
  ProbeDrawing drawing(1, &TheDoc(), nullptr);
  SampleViewContext context(1);
  // With no pass to draw, DrawPass succeeds and reaches neither Draw nor DrawOverlay.
  EXPECT_TRUE(drawing.DrawPass(nullptr, 0, &context, IDrawing3D::kNoPass));
  EXPECT_EQ(0, drawing.m_opaque + drawing.m_transparent + drawing.m_overlay);
  EXPECT_FALSE(drawing.DrawPass(nullptr, 0, &context, IDrawing3D::kOverlayPass));
  EXPECT_EQ(1, drawing.m_overlay);
  EXPECT_EQ(0, drawing.m_opaque + drawing.m_transparent);
  // The assertion is only a report: the opaque draw still runs, and its false comes back like that
  // of the overlay pass.
  EXPECT_FALSE(drawing.DrawPass(nullptr, 0, &context, IDrawing3D::kOpaquePass));
  EXPECT_TRUE(
      diag::AssertSink::Has("The opaque pass reaches plot drawings through Draw, not DrawPass"));
  EXPECT_EQ(1, drawing.m_opaque);
  drawing.DrawPass(nullptr, 0, &context, IDrawing3D::kTransparentPass);
  EXPECT_EQ(1, drawing.m_transparent);
}

TEST_F(BasePlotDrawingTest, CategoriesReadTheModuleStrings) {
  const wchar_t* texts[] = {L"Traces", L"Notes", L"Markers", L"Legends", L"Graph Drawings"};
  // The index is the category number itself, so the order of the texts matters: 0 is Traces and 4
  // is Graph Drawings.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(AString(texts[c]), GetDrawingCategoryName(c)) << c;
  // A number beyond the five falls back to the general text "Plot" and is reported as well, so a
  // caller still gets something to show.
  EXPECT_EQ(AString(L"Plot"), GetDrawingCategoryName(7));
  EXPECT_TRUE(
      diag::AssertSink::Has("A drawing category is one of the five the visibility dialog lists"));
}

TEST_F(BasePlotDrawingTest, StageDrawingsAreGraphDrawingsWithoutExtent) {
  // The local class supplies names and empty draw operations only. The bounding box, the category
  // and Accept are left to BaseStageDrawing, since those are what the test checks.
  class Stage : public BaseStageDrawing {
   public:
    using BaseStageDrawing::BaseStageDrawing;
    AString GetName() const override { return L"stage"; }
    AString GetTypeName() const override { return L"stage"; }
    ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
      return nullptr;
    }
    void SetNeedsRebuild() override {}
    bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
    bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
    IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  } stage(2, nullptr, &TheDoc());
  double lo[3];
  double hi[3];
  // The corners start uninitialised and are not read afterwards; only the refusal counts.
  EXPECT_FALSE(stage.GetBoundingBox(lo, hi));
  EXPECT_EQ(AString(L"Graph Drawings"), stage.GetCategoryName());
  // Only VisitStageDrawing counts. Had Accept gone to the general VisitDrawing or the curve
  // overload, the counter would stay 0.
  struct Visitor : IgnoringPlotDrawingVisitor {
    void VisitStageDrawing(const IPlotDrawing&) override { ++stages; }
    void VisitCurveDrawing(const ICurveDrawing&) override {}
    void VisitDrawing(const IPlotDrawing&) override {}
    int stages = 0;
  } visitor;
  stage.Accept(visitor);
  EXPECT_EQ(1, visitor.stages);
}

TEST_F(BasePlotDrawingTest, ContrastColourXorsWithTheHighlightColour) {
  // The highlight colour is the stored General default, read on every call: highlight colours
  // that differ in every channel each show in the exclusive or.
  TempDir registry("contrast-registry");
  // The store is pointed at the temporary folder before anything is read or written, so the
  // highlight values below land there.
  RegistryStore::SetFolder(registry.String());
  RegistryAccess raw(L"Report2D\\VelPlot");
  ProbeDrawing drawing(1, &TheDoc(), nullptr);
  for (const COLORREF highlight : {0x00FF00u, 0x0000FFu, 0xA5A5A5u}) {
    // The write and the read-back are asserted, because the expectations below mean nothing if the
    // drawing does not see the new highlight colour.
    ASSERT_TRUE(
        raw.WriteRegistryInt(0, L"General", L"HighlightColor", static_cast<int>(highlight)));
    ASSERT_EQ(highlight, drawing.GetPlotRenderAttribute()->GetHighlightColor());
    // A colour combined with itself cancels out: this is the one input for which the contrast is
    // black.
    EXPECT_EQ(0u, drawing.GetContrastColor(highlight));
    // With highlight 0x00FF00 only the middle byte flips, giving 0x12CB56; with 0xA5A5A5 all three
    // bytes change, giving 0xB791F3.
    EXPECT_EQ(0x123456u ^ highlight, drawing.GetContrastColor(0x123456));
    // Only the colour's bytes: the top byte never comes through.
    EXPECT_EQ(0x123456u ^ highlight, drawing.GetContrastColor(0xFF123456));
  }
  // The draw colour is not mixed with the highlight: 0xA5A5A5 is still stored here, yet the input
  // comes back as it was.
  EXPECT_EQ(0x123456u, drawing.GetDrawColor(0x123456));
}

TEST_F(BasePlotDrawingTest, PropertyServerIsFoundIgnoringCase) {
  ProbeDrawing without(1, &TheDoc(), nullptr);
  // The tab record comes with the property pages; an empty list (never destroyed, it holds no
  // element) is all a forwarder needs here.
  alignas(IPlotDrawing::PropServerTabs) unsigned char storage[sizeof(IPlotDrawing::PropServerTabs)];
  auto& servers = *new (storage) IPlotDrawing::PropServerTabs();
  // Without a server, forwarding adds nothing and returns 0, and a lookup by name gives null
  // rather than failing.
  EXPECT_EQ(0, without.ForwardToPropertyServer(servers));
  EXPECT_EQ(nullptr, without.GetPropertyServerByName(L"Owner:Curve1"));
  ProbeDrawing with(2, &TheDoc(), std::make_unique<NamedServer>());
  EXPECT_EQ(with.GetPropertyServer(), with.GetPropertyServerByName(L"owner:CURVE1"));
  // Only the last character differs, so ignoring case must not loosen the match into a prefix
  // comparison.
  EXPECT_EQ(nullptr, with.GetPropertyServerByName(L"Owner:Curve2"));
  EXPECT_EQ(7, with.ForwardToPropertyServer(servers));
}

TEST_F(BasePlotDrawingTest, EachViewGetsItsOwnProbeRecord) {
  ProbeDrawing drawing(1, &TheDoc(), nullptr);
  SampleViewContext one(1);
  SampleViewContext two(2);
  Plot2DProbe* first = drawing.GetViewProbeData(&one);
  EXPECT_NE(nullptr, first);
  EXPECT_NE(first, drawing.GetViewProbeData(&two));
  // The first view's record keeps its address after a second view's record was made. Callers may
  // hold the pointer, so adding a view must not move the existing records.
  EXPECT_EQ(first, drawing.GetViewProbeData(&one));
  EXPECT_TRUE(drawing.DoesProbeDataNeedRefreshing());
  // The flag is already set at this point, so it has to be cleared first; otherwise the check
  // after InvalidateProbeData would pass even if that call did nothing.
  drawing.ClearProbeDataNeedsRefreshing();
  drawing.InvalidateProbeData();
  EXPECT_TRUE(drawing.DoesProbeDataNeedRefreshing());
}

}  // namespace
