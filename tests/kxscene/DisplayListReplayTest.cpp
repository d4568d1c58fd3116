// What the eye drawings rely on when they replay recorded geometry: a list bound to the
// device's draw function (object 3000) draws exactly what was recorded, its recorded colours
// over the current one and the render settings in force at replay; and a replay under a
// translated and scaled model-view transform lands where the transform puts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"

namespace {

constexpr std::uint32_t kReplayWhite = 0xFFFFFFu;
constexpr std::uint32_t kReplayRed = 0xFF0000u;
constexpr std::uint32_t kReplayBlue = 0x0000FFu;

// A 100 x 100 image showing world 0..1 both ways.
class ReplayImage : public vgl_CairoDrawFun {
 public:
  ReplayImage() : vgl_CairoDrawFun(100, 100) {
    const float proj[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    const int vp[4] = {0, 0, 100, 100};
    SetFloat(kFloatProjection, proj);
    SetInteger(kIntViewport, vp);
  }
  // The colour at window (x, y), y up.
  std::uint32_t At(int x, int y) const { return Pixel(x, Height() - 1 - y) & 0xFFFFFFu; }
};

// A list holding a red horizontal line at y = 0.5 and an uncoloured square 0.1 .. 0.2.
std::unique_ptr<vgl_DList> RecordSample() {
  std::unique_ptr<vgl_DList> list(vgl_DListBegin());
  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  vgl_DListDrawFun(list.get(), recorder);
  const float square[4][3] = {{0.1f, 0.1f, 0}, {0.2f, 0.1f, 0}, {0.2f, 0.2f, 0}, {0.1f, 0.2f, 0}};
  recorder->Polygon(0, 4, square, 0, nullptr);
  const float red[3] = {1, 0, 0};
  recorder->Color(red);
  const float line[2][3] = {{0.05f, 0.5f, 0}, {0.95f, 0.5f, 0}};
  recorder->PolyLine(vgl_DrawFun::kLineStrip, 2, line);
  vgl_DrawFunEnd(recorder);
  return list;
}

TEST(DisplayListReplay, RecordedColoursOverrideAndTheCurrentLineWidthHolds) {
  std::unique_ptr<vgl_DList> list = RecordSample();
  ReplayImage img;
  {
    VKIRenderContext rc(&img);
    rc.SetColor(RGB(0, 0, 255));
    rc.SetLineWidth2(5, nullptr, 1.0);
    vgl_DListSetObject(list.get(), vgl_DrawFun::kObjectDrawFun, &img);
    vgl_DListCall(list.get());
  }
  EXPECT_EQ(kReplayBlue, img.At(15, 15));  // the square takes the colour in force
  EXPECT_EQ(kReplayRed, img.At(50, 49));   // the line keeps its recorded red ...
  EXPECT_EQ(kReplayRed, img.At(50, 51));   // ... at the width in force at replay
  EXPECT_EQ(kReplayWhite, img.At(50, 60));
}

TEST(DisplayListReplay, ATranslatedAndScaledReplayLandsWhereTheTransformPutsIt) {
  std::unique_ptr<vgl_DList> list = RecordSample();
  ReplayImage img;
  const float blue[3] = {0, 0, 1};
  img.Color(blue);
  {
    VKIModelViewContext mv(&img, false);
    mv.MultTranslate(0.5, 0.0, 0.0);
    mv.MultScale(2.0, 2.0, 1.0);
    vgl_DListSetObject(list.get(), vgl_DrawFun::kObjectDrawFun, &img);
    vgl_DListCall(list.get());
  }
  // The square 0.1 .. 0.2 lands at x 0.7 .. 0.9, y 0.2 .. 0.4.
  EXPECT_EQ(kReplayBlue, img.At(80, 30));
  EXPECT_EQ(kReplayWhite, img.At(15, 15));
  EXPECT_EQ(kReplayWhite, img.At(60, 30));
  // Outside the context the transform is back: a replay draws at the recorded place (in the
  // colour in force, the list having left its red behind).
  img.Color(blue);
  vgl_DListCall(list.get());
  EXPECT_EQ(kReplayBlue, img.At(15, 15));
}

}  // namespace
