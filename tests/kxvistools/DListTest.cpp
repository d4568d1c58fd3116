// Display lists: recording through attached draw functions and replaying in order.
#include <gtest/gtest.h>

#include <cstdint>

#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"

namespace {

// Checks that a display list captures the draw calls made through an attached draw function and
// plays them back in order. DrawSample issues a varied run of calls; the first test sends it
// through a recorder attached to a list and also straight into a logging draw function, then
// compares the playback with that log. Later tests cover erasing, detaching, moving a recorder
// between lists, the list's own line width and style, and playback into a callback. Attach a
// recorder before drawing through it, and set a target before calling the list.
void DrawSample(vgl_DrawFun& df) {
  const float red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
  const float line[2][3] = {{0, 0, 0}, {1, 1, 0}};
  const float tri[3][3] = {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
  const int box[4][3] = {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}};
  df.Color(red);
  df.PolyLine(vgl_DrawFun::kLineStrip, 2, line);
  int ps = 1;
  df.GetInteger(vgl_DrawFun::kIntDevicePointSize, &ps);  // a query: not replayed
  df.PointSize(3);
  df.PolyPoint(2, line);
  df.Color(blue);
  df.Polygon(0, 3, tri, 0, nullptr);
  // tri[0] is the single world anchor; box holds four corner offsets from it, as integers.
  df.PolygonDC(0, 4, tri[0], box);
  // Every other kind of call, the texts and bitmaps among the numbers, so that a list that
  // keeps them apart plays each with its own.
  vgl_TextStyle style;
  style.size = 20.0f;
  style.angle = 90.0f;
  df.Text(tri[1], "first", style);
  vgl_Bitmap hatch;
  hatch.Load(vgl_Bitmap::kPatternHatch);
  // hatch is gone once this function returns, yet the list is played later, so the bit comparison
  // in the first test needs a recording that holds the pattern itself and not this address.
  df.BitmapDefine(5, &hatch);
  df.BitmapSelect(5);
  const float colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  df.PolygonColor(0, 3, tri, colours, 0, nullptr);
  df.PolyLineDC(vgl_DrawFun::kLineLoop, 4, line[1], box);
  df.Text(line[0], "second", vgl_TextStyle{});
  const std::uint32_t pixels[4] = {0xFF0000FFu, 0x80800000u, 0, 0xFFFFFFFFu};
  df.Image(3, -2, 2, 2, pixels);
  const int viewport[4] = {0, 0, 640, 480};
  df.SetInteger(vgl_DrawFun::kIntViewport, viewport);
  const float width = 2.5f;
  df.SetFloat(vgl_DrawFun::kFloatLineWidth, &width);
  df.LineStyle(2);
  df.LineWidth(1.5f);
  df.Trans(0.25f);
  df.Clear(blue);
  df.Flush();
  df.SetMode(vgl_DrawFun::kModePolygon, 1);
}

// Reduces a log to its kinds of call, so that one comparison checks both number and order;
// arguments are compared separately.
std::vector<vgl_Op> Ops(const std::vector<vgl_DrawCall>& calls) {
  std::vector<vgl_Op> ops;
  for (const auto& c : calls) ops.push_back(c.op);
  return ops;
}

TEST(DList, ReplaysTheRecordedCallsInOrderOntoAnotherDrawFunction) {
  vgl_DList* list = vgl_DListBegin();
  vgl_DrawFun* df = vgl_DrawFunBegin();
  vgl_DListDrawFun(list, df);
  DrawSample(*df);
  vgl_DrawFunEnd(df);  // the list outlives its recorder

  vgl_RecordDrawFun expected;
  DrawSample(expected);
  std::vector<vgl_Op> want;
  for (const auto& c : expected.Calls())
    if (!c.IsQuery()) want.push_back(c.op);

  vgl_RecordDrawFun target;
  vgl_DListSetObject(list, vgl_DrawFun::kObjectDrawFun, &target);
  vgl_DListCall(list);
  EXPECT_EQ(Ops(target.Calls()), want);
  // Same arguments too.
  std::size_t k = 0;
  // k advances only past calls that are not queries, which keeps the two logs in step: GetInteger
  // is entry 2 of expected, so PointSize at entry 3 there is compared with entry 2 of the
  // playback.
  for (const auto& c : expected.Calls()) {
    if (c.IsQuery()) continue;
    const vgl_DrawCall& played = target.Calls()[k];
    EXPECT_EQ(played.i, c.i) << vgl_OpName(c.op);
    EXPECT_EQ(played.f, c.f) << vgl_OpName(c.op);
    EXPECT_EQ(played.text, c.text) << vgl_OpName(c.op);
    EXPECT_EQ(played.style.size, c.style.size) << vgl_OpName(c.op);
    EXPECT_EQ(played.style.angle, c.style.angle) << vgl_OpName(c.op);
    // Counting the bits that agree gives one failure for a differing pattern instead of one for
    // each bit.
    int bitsAlike = 0;
    for (int y = 0; y < vgl_Bitmap::kSize; ++y)
      for (int x = 0; x < vgl_Bitmap::kSize; ++x)
        bitsAlike += played.bitmap.IsOn(x, y) == c.bitmap.IsOn(x, y) ? 1 : 0;
    EXPECT_EQ(bitsAlike, vgl_Bitmap::kSize * vgl_Bitmap::kSize) << vgl_OpName(c.op);
    ++k;
  }
  // The replayed settings are in force afterwards, and a second call replays again.
  EXPECT_EQ(target.CurrentPointSize(), 3);
  EXPECT_EQ(target.Mode(vgl_DrawFun::kModePolygon), 1);
  // Without this the second playback would be appended to the first, and the log would be twice as
  // long as want.
  target.ClearCalls();
  vgl_DListCall(list);
  EXPECT_EQ(Ops(target.Calls()), want);
  vgl_DListEnd(list);
}

TEST(DList, EraseForgetsAndTheObjectMustBeADrawFunction) {
  vgl_DList list;
  vgl_DrawFun df;
  list.Attach(&df);
  DrawSample(df);
  EXPECT_FALSE(list.Calls().empty());
  list.Erase();
  EXPECT_TRUE(list.Calls().empty());
  const float c[3] = {0, 1, 0};
  df.Color(c);  // still attached after Erase
  EXPECT_EQ(list.Calls().size(), 1u);

  vgl_RecordDrawFun target;
  list.SetObject(2010, &target);  // not the draw-function object type
  // The list still holds the one Color call, so an empty target log shows that the object was
  // refused, not that there was nothing to play.
  list.Call();
  EXPECT_TRUE(target.Calls().empty());
}

// Reverses the order of the first test: the list ends while df is still attached, so ending it has
// to clear df's pointer back to the list.
TEST(DList, EndingTheListFirstDetachesItsRecorders) {
  vgl_DrawFun df;
  vgl_DList* list = vgl_DListBegin();
  vgl_DListDrawFun(list, &df);
  vgl_DListEnd(list);
  EXPECT_EQ(df.RecordingList(), nullptr);
  DrawSample(df);  // must not touch the freed list
}

TEST(DList, AttachingToAnotherListMovesTheRecorder) {
  vgl_DList a, b;
  vgl_DrawFun df;
  vgl_DListDrawFun(&a, &df);
  vgl_DListDrawFun(&b, &df);
  const float c[3] = {0, 1, 0};
  df.Color(c);
  EXPECT_TRUE(a.Calls().empty());
  EXPECT_EQ(b.Calls().size(), 1u);
}

TEST(DList, ListWidthAndStyleHoldOnlyWhileItPlays) {
  vgl_DList list;
  vgl_DrawFun rec;
  list.Attach(&rec);
  const float line[2][3] = {{0, 0, 0}, {1, 0, 0}};
  rec.PolyLine(0, 2, line);
  list.Detach(&rec);
  list.SetLineWidth(1, 4.0f);
  list.SetLineStyle(1, 2);

  vgl_RecordDrawFun target;
  target.LineWidth(1.5f);
  // Setting the width logged a call of its own. Clearing the log makes entry 0 the first call of
  // the playback, while the width itself stays 1.5.
  target.ClearCalls();
  list.Play(target);
  const auto& c = target.Calls();
  // Width 4, style 2 and the polyline come first; after the two remaining calls the target is back
  // at width 1.5 and style 0.
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].op, vgl_Op::LineWidth);
  EXPECT_EQ(c[0].f[0], 4.0f);
  EXPECT_EQ(c[1].op, vgl_Op::LineStyle);
  EXPECT_EQ(c[2].op, vgl_Op::PolyLine);
  EXPECT_EQ(target.CurrentLineWidth(), 1.5f);
  EXPECT_EQ(target.CurrentLineStyle(), 0);
}

struct Seen {
  std::vector<int> types;
  std::vector<int> counts;
  std::vector<float> firstX;
};

// obj is the pointer given to vgl_DrawFunSetObj, so the cast holds only while that is a Seen.
// Reading x[0] needs at least one point.
void Handler(void* obj, int type, int npts, const float x[][3]) {
  auto* s = static_cast<Seen*>(obj);
  s->types.push_back(type);
  s->counts.push_back(npts);
  s->firstX.push_back(x[0][0]);
}

TEST(DList, EveryRecordedPolylineReachesTheHandlerOnceInOrder) {
  vgl_DList list;
  vgl_DrawFun rec;
  list.Attach(&rec);
  const float a[2][3] = {{1, 0, 0}, {2, 0, 0}};
  const float b[3][3] = {{3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  rec.PolyLine(0, 2, a);
  // A point call between the polylines must not reach the polyline handler, so two entries are
  // expected and not three.
  rec.PolyPoint(2, a);
  rec.PolyLine(2, 3, b);

  Seen seen;
  vgl_DrawFun local;
  vgl_DrawFunAPI(&local, 1);
  vgl_DrawFunSetObj(&local, &seen);
  vgl_DrawFunSet(&local, vgl_DrawFun::kFuncPolyLine, Handler);
  vgl_DListSetObject(&list, vgl_DrawFun::kObjectDrawFun, &local);
  vgl_DListCall(&list);
  EXPECT_EQ(seen.types, (std::vector<int>{0, 2}));
  EXPECT_EQ(seen.counts, (std::vector<int>{2, 3}));
  EXPECT_EQ(seen.firstX, (std::vector<float>{1, 3}));
}

}  // namespace
