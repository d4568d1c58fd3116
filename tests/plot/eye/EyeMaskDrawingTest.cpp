// The eye mask drawing: the polygon moved by the offsets, the limit bands over one unit
// interval, the pass its transparency picks, fill then outline, and the overlay's highlight.
#include <gtest/gtest.h>

#include <vector>

#include "EyeGroupFixture.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"

namespace {

using namespace eye_test;

// Vertices as (x, y) pairs, rounded to 1e-4.
using MaskShape = std::vector<float>;

class EyeMaskDrawingTest : public EyeGroupFixture {
 protected:
  void SetUp() override {
    EyeGroupFixture::SetUp();
    Make(kTransientEye);
    AddTransient(1);
    EyeSettings().SetFrontPanelEye(false);
    m_group->Synchronize(nullptr);
    // The eye's axes: 0 .. 1 ns and 0 .. 1 V.
    m_group->SetAxisRange(AXIS_Y1, 0.0, 1.0, true);
    EyeMaskAttribute& mask = Mask();
    mask.SetShowMask(true);
    mask.SetMaskTransparency(0.4f);
    mask.SetMaskFillColor(RGB(0, 255, 0));
    mask.SetMaskOutlineColor(RGB(255, 0, 0));
    mask.GetMaskDefinitionForEdit().SetMaskPoints(
        {{0.25e-9, 0.5}, {0.5e-9, 0.75}, {0.75e-9, 0.5}, {0.5e-9, 0.25}});
    mask.GetMaskDefinitionForEdit().SetShowLimits(false);
    m_drawing = std::make_unique<EyeDiagramMaskDrawing>(800, m_group.get(),
                                                        m_group->GetMaskSource(), 35.0, &DocI());
  }
  void TearDown() override {
    m_drawing.reset();
    EyeGroupFixture::TearDown();
  }
  EyeMaskAttribute& Mask() { return EyeSettings().GetMaskAttributeForEdit(); }
  // The filled polygons of a pass, each as its (x, y) vertices.
  std::vector<MaskShape> Fills(bool opaquePass) {
    Draw(opaquePass);
    return Shapes(0);
  }
  void Draw(bool opaquePass) {
    m_df.ClearCalls();
    SampleViewContext view(kViewID);
    EXPECT_TRUE(m_drawing->Draw(&m_device, &view, opaquePass));
  }
  // The polygons drawn in a polygon mode (0 filled, 1 outlined).
  std::vector<MaskShape> Shapes(int mode) {
    std::vector<MaskShape> out;
    int current = 0;
    for (const vgl_DrawCall& call : m_df.Calls()) {
      if (call.op == vgl_Op::SetMode && call.i[0] == vgl_DrawFun::kModePolygon) current = call.i[1];
      if (call.op != vgl_Op::Polygon || current != mode) continue;
      MaskShape shape;
      for (std::size_t i = 0; i + 2 < call.f.size(); i += 3) {
        EXPECT_EQ(35.0f, call.f[i + 2]);
        shape.push_back(std::round(call.f[i] * 1e4f) / 1e4f);
        shape.push_back(std::round(call.f[i + 1] * 1e4f) / 1e4f);
      }
      out.push_back(shape);
    }
    return out;
  }

  std::unique_ptr<EyeDiagramMaskDrawing> m_drawing;
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

TEST_F(EyeMaskDrawingTest, ThePolygonIsDrawnInThePassItsTransparencyPicks) {
  const MaskShape diamond{0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f, 0.5f, 0.25f};
  EXPECT_EQ(Fills(false), std::vector<MaskShape>{diamond});
  EXPECT_TRUE(Fills(true).empty());
  EXPECT_EQ(Shapes(1).size(), 0u);
  Draw(false);
  EXPECT_EQ(Shapes(1), std::vector<MaskShape>{diamond});  // then outlined
  const auto colors = m_df.CallsOf(vgl_Op::Color);
  ASSERT_GE(colors.size(), 2u);
  EXPECT_EQ(colors[0]->f, (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(colors[1]->f, (std::vector<float>{1, 0, 0}));
  ASSERT_FALSE(m_df.CallsOf(vgl_Op::Trans).empty());
  EXPECT_FLOAT_EQ(0.4f, m_df.CallsOf(vgl_Op::Trans).front()->f[0]);

  Mask().SetMaskTransparency(1.0f);
  EXPECT_TRUE(Fills(false).empty());
  EXPECT_EQ(Fills(true).size(), 1u);
  Mask().SetShowMask(false);
  EXPECT_TRUE(Fills(true).empty());
  EXPECT_TRUE(Fills(false).empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeMaskDrawingTest, TheOffsetsMoveThePolygonAndNotTheLimitBands) {
  EyeMaskDefinition& definition = Mask().GetMaskDefinitionForEdit();
  definition.SetShowLimits(true);
  definition.SetLimits(0.8, 0.2);
  Mask().SetXOffset(Value(0.1e-9, Units::kSecond));
  Mask().SetYOffset(Value(0.1, Units::kVolt));
  const MaskShape moved{0.35f, 0.6f, 0.6f, 0.85f, 0.85f, 0.6f, 0.6f, 0.35f};
  const MaskShape lower{0, -0.1f, 1, -0.1f, 1, 0.2f, 0, 0.2f};
  const MaskShape upper{0, 0.8f, 1, 0.8f, 1, 1.1f, 0, 1.1f};
  EXPECT_EQ(Fills(false), (std::vector<MaskShape>{moved, lower, upper}));

  // Limits at the edges draw no band; a polygon of two points only the bands.
  definition.SetLimits(1.0, 0.0);
  EXPECT_EQ(Fills(false), (std::vector<MaskShape>{moved}));
  definition.SetLimits(0.8, -0.5);
  definition.SetMaskPoints({{0.2e-9, 0.5}, {0.4e-9, 0.5}});
  EXPECT_EQ(Fills(false), (std::vector<MaskShape>{upper}));

  // On the front panel (a display change, owner flag 0x800) the X axis spans two unit
  // intervals: the bands cover the first half.
  EyeSettings().SetFrontPanelEye(true);
  RunCommand(m_owner.GetID(), {11});
  EXPECT_EQ(Fills(false), (std::vector<MaskShape>{{0, 0.8f, 0.5f, 0.8f, 0.5f, 1.1f, 0, 1.1f}}));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeMaskDrawingTest, TheOverlaysHighlightRaisesTheTransparency) {
  RenderEyeMask(DocI(), &m_df, &m_device, *m_group, 20.0f, 0.5f);
  ASSERT_FALSE(m_df.CallsOf(vgl_Op::Trans).empty());
  EXPECT_FLOAT_EQ(0.7f, m_df.CallsOf(vgl_Op::Trans).front()->f[0]);
  EXPECT_EQ(m_drawing->GetName(), AString(L"EyeDiagramMaskDrawing"));
  EXPECT_EQ(m_drawing->GetTypeName(), AString(L"Eye Diagram Mask"));
  EXPECT_EQ(m_drawing->GetProbeHitProvider(), m_group.get());
  EXPECT_EQ(m_drawing->GetDataSource(), m_group->GetMaskSource());
}

}  // namespace
