// The digital row renderers on the recorder: enum levels in one polyline per style run, event
// lines and symbols, and the bus outline and text fitting.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "digital/DigitalWaveformRenderer.h"
#include "kxcore/diag/AssertSink.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplayScheme.h"
#include "support/ProcessStateTest.h"

namespace {

using DigitalWaveformRendererTest = ProcessStateTest;
using XY = std::vector<std::pair<float, float>>;

// Takes both vectors by value and moves them in, so a test can pass braces or keep its own copy.
// The helper does not compare the lengths; callers give x and y the same number of values.
CurveSegmentRenderData Segment(std::vector<double> x, std::vector<double> y) {
  CurveSegmentRenderData s;
  s.m_xVec = std::move(x);
  s.m_yVec = std::move(y);
  return s;
}

// A recorded call keeps its coordinates as one flat run of x, y, z. This drops z and pairs the
// rest, so six floats give two points; the k + 2 bound leaves out an incomplete last triple.
XY PointsOf(const vgl_DrawCall& call) {
  XY out;
  for (std::size_t k = 0; k + 2 < call.f.size(); k += 3) out.emplace_back(call.f[k], call.f[k + 1]);
  return out;
}

// Codes 0, 1 and 2 at heights 0.1, 0.5 and 0.9; the colours and styles are given per test.
EnumDisplayScheme Scheme(std::vector<COLORREF> colors, std::vector<int> styles) {
  // The index in the vectors is the enum code, and colors sets how many codes there are, so styles
  // needs at least as many entries.
  EnumDisplayScheme scheme;
  for (int v = 0; v < static_cast<int>(colors.size()); ++v) {
    scheme.SetColor(v, colors[v]);
    scheme.SetLineStyle(v, styles[v]);
    scheme.SetRelativeLineHeight(v, 0.1 + 0.4 * v);
  }
  return scheme;
}

TEST_F(DigitalWaveformRendererTest, EnumLevelsOfOneStyleMakeOnePolyline) {
  const EnumDisplayScheme scheme = Scheme({0xFF, 0xFF}, {0, 0});
  vgl_RecordDrawFun df;
  // Codes 0, 1, 0, 1 normalised by the largest code 1.
  DigitalWaveformRenderer().RenderEnum(scheme, {Segment({0, 1, 2, 3}, {0, 1, 0, 1})}, &df, nullptr,
                                       5, 30.0, false);
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 1u);
  // Each sample holds its level up to the next x, where the step adds a second point at that x.
  // Four samples give three intervals of two points; the last sample only ends the line, so its
  // code 1 adds no step at x = 3.
  const XY expected{{0, 0.1f}, {1, 0.1f}, {1, 0.5f}, {2, 0.5f}, {2, 0.1f}, {3, 0.1f}};
  EXPECT_EQ(PointsOf(*lines[0]), expected);
  // The third float is the z of the first point, which is the depth 30 passed to the renderer.
  EXPECT_EQ(lines[0]->f[2], 30.0f);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalWaveformRendererTest, EachStyleChangeStartsARunWithTheVerticalStep) {
  // The largest code is 2, so the normalised values 0, 0.5, 1, 1 below stand for codes 0, 1, 2, 2.
  // The colour differs at each change as well as the style.
  const EnumDisplayScheme scheme = Scheme({0x0000FF, 0x00FF00, 0xFF0000}, {0, 2, 0});
  vgl_RecordDrawFun df;
  CurveProbe probe;
  DigitalWaveformRenderer().RenderEnum(scheme, {Segment({0, 1, 2, 3}, {0, 0.5, 1, 1})}, &df, &probe,
                                       5, 30.0, true);
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(PointsOf(*lines[0]), (XY{{0, 0.1f}, {1, 0.1f}}));
  // A later run begins at the point where the run before it ended, so the step from 0.1 to 0.5 at
  // x = 1 is drawn in the new style and leaves no gap.
  EXPECT_EQ(PointsOf(*lines[1]), (XY{{1, 0.1f}, {1, 0.5f}, {2, 0.5f}}));
  EXPECT_EQ(PointsOf(*lines[2]), (XY{{2, 0.5f}, {2, 0.9f}, {3, 0.9f}}));
  // Each run is drawn in its own line style: the style in force at each polyline.
  std::vector<int> styles;
  // Walks the calls in recorded order, because a polyline does not carry its style: the last
  // LineStyle call before it decides. A polyline ahead of any such call would count as style 0.
  int current = 0;
  for (const vgl_DrawCall& call : df.Calls()) {
    if (call.op == vgl_Op::LineStyle) current = call.i[0];
    if (call.op == vgl_Op::PolyLine) styles.push_back(current);
  }
  EXPECT_EQ(styles, (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalWaveformRendererTest, LongEnumRunsGoOutInConnectedPieces) {
  const EnumDisplayScheme scheme = Scheme({0xFF, 0xFF}, {0, 0});
  std::vector<double> x(6000), y(6000);
  // The codes alternate, so every interval adds a step and no level merges with the next. One
  // shared style keeps it a single run, so the split can come only from the number of points.
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i), y[i] = i % 2;
  vgl_RecordDrawFun df;
  DigitalWaveformRenderer().RenderEnum(scheme, {Segment(x, y)}, &df, nullptr, 5, 30.0, false);
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 2u);  // 11999 points
  EXPECT_EQ(lines[0]->i[1], 10000);
  // The second piece repeats the last point of the first, otherwise the interval between the two
  // pieces would be missing from the picture.
  EXPECT_EQ(PointsOf(*lines[1]).front(), PointsOf(*lines[0]).back());
}

TEST_F(DigitalWaveformRendererTest, SchemesWithoutCodeZeroOrWithoutValues) {
  EnumDisplayScheme fromOne;
  // The smallest code is 1, which trips the check on the scheme's minimum. The largest is 2, so
  // the samples 0.5, 1, 1 below are codes 1, 2, 2.
  fromOne.SetRelativeLineHeight(1, 0.2);
  fromOne.SetRelativeLineHeight(2, 0.8);
  vgl_RecordDrawFun df;
  DigitalWaveformRenderer().RenderEnum(fromOne, {Segment({0, 1, 2}, {0.5, 1, 1})}, &df, nullptr, 5,
                                       30.0, false);
  EXPECT_TRUE(diag::AssertSink::Has("core::IsZero(enumDefMin)"));
  EXPECT_EQ(df.CallsOf(vgl_Op::PolyLine).size(), 1u);  // still drawn

  // Drops the first scheme's calls, so that the empty result below speaks for the scheme without
  // values alone.
  df.ClearCalls();
  DigitalWaveformRenderer().RenderEnum(EnumDisplayScheme(), {Segment({0, 1}, {0, 0})}, &df, nullptr,
                                       5, 30.0, false);
  EXPECT_TRUE(diag::AssertSink::Has("EnumValueSet is empty!!"));
  EXPECT_TRUE(df.CallsOf(vgl_Op::PolyLine).empty());
}

// A scheme saved with values 0 and 1 over data that now holds code 5: the sample takes the look
// of a code without entry, and nothing is read past the table.
TEST_F(DigitalWaveformRendererTest, ACodeBeyondTheSchemeTakesTheDefaultLook) {
  const EnumDisplayScheme scheme = Scheme({0xFF, 0xFF}, {0, 0});
  vgl_RecordDrawFun df;
  CurveProbe probe;
  // Largest scheme code 1: a normalised 5 is code 5.
  DigitalWaveformRenderer().RenderEnum(scheme, {Segment({0, 1, 2}, {0, 5, 5})}, &df, &probe, 5,
                                       30.0, true);
  EXPECT_TRUE(diag::AssertSink::Has("yEnumVal < numDispParams"));
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 2u);
  // The code without entry is drawn at height 1.0, and its look differs from code 0, so a second
  // run starts at x = 1 with the step up from 0.1.
  EXPECT_EQ(PointsOf(*lines[1]), (XY{{1, 0.1f}, {1, 1.0f}, {2, 1.0f}}));
}

TEST_F(DigitalWaveformRendererTest, EventsDrawTheMiddleLineAndSymbolsBetweenTheEnds) {
  vgl_RecordDrawFun df;
  const DigitalWaveformRenderer r;
  // A single change time spans no interval, so nothing at all is recorded, not even a style call.
  r.RenderEvent(&df, nullptr, 5, {Segment({0.25}, {0})}, 30.0, false);
  EXPECT_TRUE(df.Calls().empty());
  r.RenderEvent(&df, nullptr, 5, {Segment({0.25, 0.5, 0.75}, {0, 1, 0})}, 30.0, false);
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 1u);
  // The line runs from the first to the last time at half height; the value 1 at 0.5 does not move
  // it.
  EXPECT_EQ(PointsOf(*lines[0]), (XY{{0.25f, 0.5f}, {0.75f, 0.5f}}));

  CurveRenderAttribute cra;
  cra.SetSymbolColor(0x0000FF);
  df.ClearCalls();
  auto symbolPositions = [&](const std::vector<double>& x) {
    df.ClearCalls();
    // The values passed are all zero, so the symbols asserted below follow from the times alone
    // and not from a change of value.
    r.RenderEventSymbols(cra, &df, nullptr, nullptr, {Segment(x, std::vector<double>(x.size()))},
                         30.0);
    // One symbol may be made of several shapes, such as a fill and an outline, at the same anchor;
    // the set counts them as one position.
    std::set<std::vector<float>> at;  // the anchors of the symbols' pixel shapes
    for (vgl_Op op : {vgl_Op::PolygonDC, vgl_Op::PolyLineDC})
      for (const vgl_DrawCall* call : df.CallsOf(op))
        at.insert({call->f[0], call->f[1], call->f[2]});
    return at;
  };
  cra.SetCurveSymbol(SYMBOL_CIRCLE);
  // With two samples both are ends, so no symbol is left to draw.
  EXPECT_TRUE(symbolPositions({0.25, 0.75}).empty());
  // At every change time but the ends, at half height and depth + 1.
  EXPECT_EQ(symbolPositions({0, 0.25, 0.5, 1}),
            (std::set<std::vector<float>>{{0.25f, 0.5f, 31.0f}, {0.5f, 0.5f, 31.0f}}));
}

TEST_F(DigitalWaveformRendererTest, BusOutlineInsetsOnlyWideIntervals) {
  using Corners = std::vector<std::pair<int, int>>;
  // The interval is 20 wide, so the horizontal edges start one pixel in, at 11 and 29. The ends
  // reach 10 and 30 between one third and two thirds of the height 18, at 6 and 12.
  EXPECT_EQ(DigitalWaveformRenderer::BusOutline(10, 30, 0, 18),
            (Corners{{11, 0}, {29, 0}, {30, 6}, {30, 12}, {29, 18}, {11, 18}, {10, 12}, {10, 6}}));
  // At 2 wide there is no inset and the ends are vertical, but the outline keeps its eight corners
  // in the same order.
  EXPECT_EQ(DigitalWaveformRenderer::BusOutline(10, 12, 0, 18),
            (Corners{{10, 0}, {12, 0}, {12, 6}, {12, 12}, {12, 18}, {10, 18}, {10, 12}, {10, 6}}));
  EXPECT_EQ(DigitalWaveformRenderer::BusTextMargin(10, 12), 2);
  EXPECT_EQ(DigitalWaveformRenderer::BusTextMargin(10, 13), 3);
}

// Every character 5 pixels wide, ".." 6.
TEST_F(DigitalWaveformRendererTest, BusTextsAreCutToTheirRoom) {
  const DigitalWaveformRenderer::TextMeasure measure{[](const AString& s) {
                                                       double w = 0;
                                                       for (wchar_t ch : s.str())
                                                         w += ch == L'.' ? 3 : 5;
                                                       return w;
                                                     },
                                                     5.0};
  // A text needs to be narrower than the width less a margin of 3 on both sides. At 26 the room is
  // 20: "ABC.." would take 21, so "AB.." with 16 is the longest cut that fits.
  struct Case {
    const wchar_t* text;
    int width;
    const wchar_t* shown;
    int x;
  } cases[] = {
      {L"ABCD", 27, L"ABCD", 3},    // 20 < 27 - 6
      {L"ABCD", 26, L"AB..", 3},    // 20 is not below 20: cut to 16
      {L"ABCD", 20, L"A..", 3},     // room 14
      {L"ABCD", 13, L"..", 1},      // 6 <= 13 < 6 + 5 + 3
      {L"ABCD", 6, L"..", 1},       // just ".."
      {L"ABCD", 5, L"", 0},         // narrower than ".."
      {L"", 100, L"", 0},           // nothing to show
      {L"ABCDEFGH", 15, L"..", 1},  // room 9: no prefix fits
  };
  for (const Case& c : cases) {
    const auto fitted = DigitalWaveformRenderer::FitBusText(c.text, 0, c.width, measure);
    EXPECT_EQ(fitted.text, AString(c.shown)) << c.text << " in " << c.width;
    // The position is compared only where some text is left to draw.
    if (!fitted.text.empty()) {
      EXPECT_EQ(fitted.x, c.x) << c.text << " in " << c.width;
    }
  }
}

}  // namespace
