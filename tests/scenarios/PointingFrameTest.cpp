// The x-markers' tags, the scroller and the scroll bars answer on their drawn outline or frame
// and the pixels inside it, and not around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointingScenarioTest.h"

namespace {

// crossing. The box's other three sides, as drawn, answer as the tag, with the row and column
// inside them, and the ring one pixel outside them does not. The box is the one the plot lists
// (`tags`), checked against the picture: its three sides are drawn, and nothing of the tag
// beside them.

struct TagCase {
  const char* name;
  int plotType;
  std::string setup;  // one curve and an x-marker
  int width = kWidth;
  int height = kHeight;
};

class TagOutlineScenarioTest : public PointingTest,
                               public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagOutlineScenarioTest, ATagAnswersOnItsDrawnOutlineAndNotAroundIt) {
  const TagCase& c = GetParam();
  ASSERT_TRUE(Run("create P\ninit P " + std::to_string(c.plotType) + " " + std::to_string(c.width) +
                  " " + std::to_string(c.height) + "\n" + c.setup + "tags P\n"))
      << m_log.str();
  // The first tag: its side of the crossing and its box (device pixels, y up).
  const std::string log = m_log.str();
  const std::size_t at = log.find(", box ");
  ASSERT_NE(at, std::string::npos) << log;
  const bool wedgeRight = at >= 5 && log.compare(at - 5, 5, " left") == 0;
  long l = 0, b = 0, r = 0, t = 0;
  std::istringstream(log.substr(at + 6)) >> l >> b >> r >> t;
  const std::vector<IPlotDrawing*> tags = DrawingsOf("Renderer for Marker intersection tags");
  ASSERT_EQ(tags.size(), 1u);
  const std::string id = std::to_string(tags.front()->GetDrawingID());
  ASSERT_TRUE(
      Run("hide P " + id + "\nrender P without.png\nshow P " + id + "\nrender P with.png\n"))
      << m_log.str();
  const golden::Image without = golden::ReadPng((m_out / "without.png").string());
  const golden::Image with = golden::ReadPng((m_out / "with.png").string());
  const auto inside = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < c.width && y < c.height;
  };
  const auto drawn = [&](long x, long y) {
    return inside(x, y) && with.At(static_cast<int>(x), static_cast<int>(y)) !=
                               without.At(static_cast<int>(x), static_cast<int>(y));
  };
  // The outline on the screen: a line at device row y lies on screen row height - 1 - y; a
  // selected curve's tag has a two-pixel outline, one pixel further out.
  const long reach = drawn((l + r) / 2, c.height - 2 - t) ? 1 : 0;
  const long left = l - reach, right = r + reach;
  const long top = c.height - 1 - t - reach, bottom = c.height - 1 - b + reach;
  // The side the wedge leaves from is left out; so are the three columns beside it.
  const long from = wedgeRight ? left : left + 3, to = wedgeRight ? right - 3 : right;
  std::string wrong;
  int count = 0;
  const std::vector<IProbeHitProvider*> tag = ProvidersOf("Renderer for Marker intersection tags");
  int covered = 0, outlined = 0;
  // Answers as the tag or not; on the ring, not drawn either.
  const auto expect = [&](long x, long y, bool answer, bool outline) {
    if (!inside(x, y)) return;
    outlined += outline && answer ? 1 : 0;
    const bool answers = Ask(tag, static_cast<int>(x), static_cast<int>(y)) != nullptr;
    const bool shows = drawn(x, y);
    // An outline pixel another item is drawn over shows the same with the tag hidden.
    if (outline && answer && !shows) ++covered;
    if (answers == answer && (answer || !outline || !shows)) return;
    if (count++ < 6)
      wrong += " " + std::to_string(x) + "," + std::to_string(y) +
               (answers ? " answers" : " silent") + (shows ? " drawn" : " blank");
  };
  for (long x = from; x <= to; ++x) {
    expect(x, top, true, true);
    expect(x, bottom, true, true);
    expect(x, top + 1, true, false);
    expect(x, bottom - 1, true, false);
    expect(x, top - 1, false, true);
    expect(x, bottom + 1, false, true);
  }
  const long side = wedgeRight ? left : right, out = wedgeRight ? left - 1 : right + 1;
  for (long y = top; y <= bottom; ++y) {
    expect(side, y, true, true);
    expect(wedgeRight ? side + 1 : side - 1, y, true, false);
    expect(out, y, false, true);
  }
  EXPECT_LT(covered * 10, outlined) << c.name << ": the tag's outline is not drawn";
  EXPECT_EQ(count, 0) << c.name << ": the tag's box is " << left << " " << top << " " << right
                      << " " << bottom << "; " << count << " wrong, at" << wrong;
}

const std::string kTagCurve = "add-trace P 1 1 real Continuous gen 41\nadd-xmarker P 20\n";
const TagCase kTagCases[] = {
    {"rect", 1, kTagCurve},
    {"rect-selected", 1, kTagCurve + "select P 23\n"},
    {"bode", 20, "add-trace P 1 1 complex Continuous gen 30\nadd-xmarker P 12\n"},
    {"stacked", 21, kTagCurve},
    {"rect-800x600", 1, kTagCurve, 800, 600},
    {"rect-selected-1920x1080", 1, kTagCurve + "select P 23\n", 1920, 1080},
    {"stacked-800x600", 21, kTagCurve, 800, 600},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TagOutlineScenarioTest, ::testing::ValuesIn(kTagCases),
                         [](const ::testing::TestParamInfo<TagCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// --- Frames found in the picture: the scroller's trough and a table's vertical scroll bar

struct FrameCase {
  const char* name;
  int plotType;
  std::string setup;  // scenario lines for the plot "P", made at the size below
  int width = kWidth;
  int height = kHeight;
  // The plot's background where it is not white (0x00BBGGRR, the drawing id to select to reach
  // the plot's property tab): what is drawn white then stands out from it.
  std::uint32_t background = 0xFFFFFFu;
  int selectable = 0;
};

class DrawnFrameScenarioTest : public PointingTest,
                               public ::testing::WithParamInterface<FrameCase> {
 protected:
  golden::Image Draw(const FrameCase& c) {
    std::ostringstream text;
    text << "create P\ninit P " << c.plotType << " " << c.width << " " << c.height << "\n"
         << c.setup;
    if (c.background != 0xFFFFFFu) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "0x%08X", c.background);
      text << "select P " << c.selectable << "\nprop P General \"Back Color\" " << colour
           << "\nprop-apply P General\ndeselect P\n";
    }
    text << "render P frame.png\n";
    EXPECT_TRUE(Run(text.str())) << c.name << "\n" << m_log.str();
    return golden::ReadPng((m_out / "frame.png").string());
  }
  // Checks every pixel of the rectangle's outline and of the row and column one inside each edge
  // (`answers` true), and of the ring one pixel outside it (false), as far as the window shows
  // them; `skip` leaves pixels of the ring out. Says where it answered otherwise.
  template <class Answers, class Skip>
  static std::string Expect(const RECT& r, int width, int height, Answers answers, Skip skip) {
    std::string wrong;
    int count = 0;
    const auto expect = [&](int x, int y, bool answer) {
      if (x < 0 || y < 0 || x >= width || y >= height || (!answer && skip(x, y))) return;
      if (answers(x, y) == answer) return;
      if (count++ < 6)
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (answer ? " (silent)" : " (answers)");
    };
    for (long inset = -1; inset <= 1; ++inset) {
      const long left = r.left + inset, right = r.right - inset;
      const long top = r.top + inset, bottom = r.bottom - inset;
      for (long x = left; x <= right; ++x) {
        expect(static_cast<int>(x), static_cast<int>(top), inset >= 0);
        expect(static_cast<int>(x), static_cast<int>(bottom), inset >= 0);
      }
      for (long y = top; y <= bottom; ++y) {
        expect(static_cast<int>(left), static_cast<int>(y), inset >= 0);
        expect(static_cast<int>(right), static_cast<int>(y), inset >= 0);
      }
    }
    return count == 0 ? std::string() : std::to_string(count) + " wrong, at" + wrong;
  }
  // The row above the rectangle and the column right of it, where a scroll bar's arrows and
  // thumb draw their white outline past its track: each pixel there answers where it is drawn
  // and not where the background shows. Says where it answered otherwise.
  template <class Answers, class Drawn>
  static std::string ExpectOutlineBeside(const RECT& r, int width, int height, Answers answers,
                                         Drawn drawn) {
    std::string wrong;
    int count = 0;
    const auto expect = [&](long x, long y) {
      if (x < 0 || y < 0 || x >= width || y >= height) return;
      const bool answer = drawn(static_cast<int>(x), static_cast<int>(y));
      if (answers(static_cast<int>(x), static_cast<int>(y)) == answer) return;
      if (count++ < 6)
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (answer ? " (silent)" : " (answers)");
    };
    for (long x = r.left; x <= r.right + 1; ++x) expect(x, r.top - 1);
    for (long y = r.top; y <= r.bottom; ++y) expect(r.right + 1, y);
    return count == 0 ? std::string() : std::to_string(count) + " wrong, at" + wrong;
  }
  // Whether the pixel's colour (0xAARRGGBB) lies within `by` of the colour's (0x00BBGGRR, as
  // the plot is given it) on each channel.
  static bool Near(std::uint32_t pixel, std::uint32_t colour, int by) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((pixel >> shift) & 0xFFu);
      const int b = static_cast<int>((colour >> (16 - shift)) & 0xFFu);
      if (std::abs(a - b) > by) return false;
    }
    return true;
  }
};

// The scroller under a rectangular plot answers on the pixels of its trough's frame and inside,
// and not one pixel outside: the thumb's edges, which fill the trough while the plot shows its
// whole X range, keep their grip inside the frame, and the trough answers no row above or below.
using ScrollerFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(ScrollerFrameScenarioTest, TheScrollerAnswersOnItsFrameAndInsideOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  const std::vector<IProbeHitProvider*> scroller =
      ProvidersOf("Cartesian Horizontal Scroll Controller");
  ASSERT_FALSE(scroller.empty()) << c.name;
  const auto answers = [&](int x, int y) {
    BasePlotView& view = View();
    return scroller.front()->ProbeForScreen(x, y, view.GetScreen3DDevice(), view) != nullptr;
  };
  // Where it answers, roughly; then its frame there: the rows mostly drawn, and the columns
  // drawn all along them.
  RECT near{c.width, c.height, -1, -1};
  for (int y = 0; y < c.height; y += 2)
    for (int x = 0; x < c.width; x += 2)
      if (answers(x, y))
        near = RECT{std::min<long>(near.left, x), std::min<long>(near.top, y),
                    std::max<long>(near.right, x), std::max<long>(near.bottom, y)};
  ASSERT_GT(near.right, near.left) << c.name << ": the scroller answers nowhere";
  const auto dark = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) != 0xFFFFFFu; };
  const int x0 = std::max(0, static_cast<int>(near.left) - 6);
  const int x1 = std::min(c.width - 1, static_cast<int>(near.right) + 6);
  const int y0 = std::max(0, static_cast<int>(near.top) - 6);
  const int y1 = std::min(c.height - 1, static_cast<int>(near.bottom) + 6);
  RECT frame{-1, -1, -1, -1};
  for (int y = y0; y <= y1; ++y) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += dark(x, y) ? 1 : 0;
    if (n * 5 >= (x1 - x0) * 4) (frame.top < 0 ? frame.top : frame.bottom) = y, frame.bottom = y;
  }
  ASSERT_GT(frame.bottom, frame.top + 2) << c.name << ": no frame drawn";
  for (int x = x0; x <= x1; ++x) {
    int n = 0;
    for (long y = frame.top; y <= frame.bottom; ++y) n += dark(x, static_cast<int>(y)) ? 1 : 0;
    if (n == frame.bottom - frame.top + 1)
      (frame.left < 0 ? frame.left : frame.right) = x, frame.right = x;
  }
  ASSERT_GT(frame.right, frame.left + 20) << c.name << ": no frame drawn";
  // Around it, the pixels it draws (its end ticks below the frame) are left out.
  EXPECT_EQ(Expect(frame, c.width, c.height, answers, dark), "")
      << c.name << ": the frame is drawn on " << frame.left << " " << frame.top << " "
      << frame.right << " " << frame.bottom;
}

const std::string kScroller = "add-trace P 1 1 real Continuous gen 41\nscroller P show\n";
const FrameCase kScrollerCases[] = {
    {"rect", 1, kScroller},
    {"rect-160x120", 1, kScroller, 160, 120},
    {"rect-800x600", 1, kScroller, 800, 600},
    {"rect-1920x1080", 1, kScroller, 1920, 1080},
    {"stacked", 21, kScroller},
    {"digital", 24, kScroller},
    // The thumb narrowed from the right: its left edge at the frame's end, its right inside.
    {"rect-window", 1, kScroller + "render P placed.png\nscroll P edge right 380 250\n"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScrollerFrameScenarioTest, ::testing::ValuesIn(kScrollerCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A table's vertical scroll bar is drawn right of its frame's line, from a row above the frame to
// a row below it: it answers as the scroll bar on its pixels (the first and last rows too), and
// not on the column left of them, where the table's frame is drawn.
using ScrollBarFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(ScrollBarFrameScenarioTest, TheVerticalScrollBarAnswersOnItsPixelsOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  // What is not drawn: the background (the cells' white, where the plot's is white too).
  const auto white = [&](int x, int y) { return Near(image.At(x, y), c.background, 0); };
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    return dynamic_cast<const CProbeTableScrollBarHit*>(hit.get()) != nullptr;
  };
  // The frame's right line: the rightmost black column on the middle row; the bar: the columns
  // right of it and of the line's grey edge that are not background, on a row where the line
  // shows.
  const int middle = c.height / 2;
  int line = -1;
  for (int x = c.width - 1; x > 0 && line < 0; --x)
    if (black(x, middle)) line = x;
  ASSERT_GT(line, c.width / 2) << c.name << ": no frame drawn";
  int row = middle;
  while (row < c.height - 1 && !black(line, row)) ++row;
  RECT bar{-1, -1, -1, -1};
  for (int x = line + 2; x < c.width; ++x)
    if (!white(x, row)) (bar.left < 0 ? bar.left : bar.right) = x, bar.right = x;
  ASSERT_GE(bar.left, 0) << c.name << ": no scroll bar drawn";
  // Its rows: those around that row where most of its columns are drawn (single white rows part
  // its arrows and thumb).
  const auto drawn = [&](int y) {
    if (y < 0 || y >= c.height) return false;
    int n = 0;
    for (long x = bar.left; x <= bar.right; ++x) n += white(static_cast<int>(x), y) ? 0 : 1;
    return 2 * n > bar.right - bar.left + 1;
  };
  bar.top = bar.bottom = row;
  while (drawn(bar.top - 1) || drawn(bar.top - 2)) bar.top -= drawn(bar.top - 1) ? 1 : 2;
  while (drawn(bar.bottom + 1) || drawn(bar.bottom + 2))
    bar.bottom += drawn(bar.bottom + 1) ? 1 : 2;
  ASSERT_GT(bar.bottom, bar.top + 20) << c.name;
  // The thumb is drawn over the frame's line: left of the bar only where the line shows. Right
  // of the bar its arrows' and thumb's outline.
  const auto besideBar = [&](int x, int y) {
    return (x < bar.left && !black(line, y)) || x == bar.right + 1;
  };
  const auto drawnPixel = [&](int x, int y) { return !white(x, y); };
  EXPECT_EQ(Expect(bar, c.width, c.height, answers, besideBar), "")
      << c.name << ": the scroll bar is drawn on " << bar.left << " " << bar.top << " " << bar.right
      << " " << bar.bottom;
  EXPECT_EQ(ExpectOutlineBeside(bar, c.width, c.height, answers, drawnPixel), "") << c.name;
}

const std::string kManyRows = "add-trace P 1 1 real Continuous gen 200\n";
// A tinted grey background (no colour a scroll bar draws) shows the white rows and columns of
// the arrows' outline as drawn.
constexpr std::uint32_t kGrey = 0xC8D0D8u;
constexpr int kDataTableDrawing = 5;
const FrameCase kScrollBarCases[] = {
    {.name = "datatable",
     .plotType = 25,
     .setup = kManyRows,
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-800x600",
     .plotType = 25,
     .setup = kManyRows,
     .width = 800,
     .height = 600,
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-1920x1080",
     .plotType = 25,
     .setup = "add-trace P 1 1 real Continuous gen 2000\n",
     .width = 1920,
     .height = 1080,
     .background = kGrey,
     .selectable = kDataTableDrawing},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScrollBarFrameScenarioTest, ::testing::ValuesIn(kScrollBarCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A table's horizontal scroll bar is drawn below its frame's line, a border's width past the
// frame's sides: it answers as the scroll bar on its pixels (its first and last columns and its
// first row too), and not on the frame's line and the cells above it, nor on the white row its
// arrows' outline draws below it.
using HorizontalBarFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(HorizontalBarFrameScenarioTest, TheHorizontalScrollBarAnswersOnItsPixelsOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  // The track's colour runs to white on its last row, where it shows white or all but white:
  // on a white background that row is not told from it.
  const auto white = [&](int x, int y) { return Near(image.At(x, y), c.background, 2); };
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    return dynamic_cast<const CProbeTableScrollBarHit*>(hit.get()) != nullptr;
  };
  // The bar's rows: the lowest run of drawn pixels on a column, up to the frame's line and its
  // grey edge (black, then not), where the track shows (the thumb's outline reaches a row
  // higher): the lowest such run's top on the columns of the middle half. Its columns: those
  // around the middle where most of its rows are drawn (single white columns part its arrows and
  // thumb).
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const int middle = c.width / 2;
  RECT bar{-1, -1, -1, -1};
  for (int x = c.width / 4; x < c.width * 3 / 4; x += 4) {
    int y = c.height - 1;
    while (y > 0 && white(x, y)) --y;
    const int bottom = y;
    while (y > 1 && !white(x, y - 1) && !(black(x, y - 2) && !black(x, y - 1))) --y;
    if (bar.top < 0 || y > bar.top) bar.top = y;
    if (x == middle || bar.bottom < 0) bar.bottom = bottom;
  }
  ASSERT_GT(bar.bottom, bar.top + 4) << c.name << ": no scroll bar drawn";
  const auto drawn = [&](int x) {
    if (x < 0 || x >= c.width) return false;
    int n = 0;
    for (long y = bar.top; y <= bar.bottom; ++y) n += white(x, static_cast<int>(y)) ? 0 : 1;
    return 2 * n > bar.bottom - bar.top + 1;
  };
  bar.left = bar.right = middle;
  while (drawn(bar.left - 1) || drawn(bar.left - 2)) bar.left -= drawn(bar.left - 1) ? 1 : 2;
  while (drawn(bar.right + 1) || drawn(bar.right + 2)) bar.right += drawn(bar.right + 1) ? 1 : 2;
  ASSERT_GT(bar.right, bar.left + 40) << c.name;
  // Right of its end the vertical bar, where the table has one, reaches down to the bar's first
  // row.
  // Above it and right of it its arrows' and thumb's outline.
  const auto besideBar = [&](int x, int y) {
    return (x > bar.right && y <= bar.top) || y == bar.top - 1 || x == bar.right + 1;
  };
  const auto drawnPixel = [&](int x, int y) { return !white(x, y); };
  EXPECT_EQ(Expect(bar, c.width, c.height, answers, besideBar), "")
      << c.name << ": the scroll bar is drawn on " << bar.left << " " << bar.top << " " << bar.right
      << " " << bar.bottom;
  EXPECT_EQ(ExpectOutlineBeside(bar, c.width, c.height, answers, drawnPixel), "") << c.name;
}

// Traces enough that the data table's columns pass the window's width.
std::string ManyTraces(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i)
    lines += "add-trace P " + std::to_string(i) + " 1 real Continuous gen 60\n";
  return lines;
}
const FrameCase kHorizontalBarCases[] = {
    {.name = "datatable",
     .plotType = 25,
     .setup = ManyTraces(12),
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-1920x1080",
     .plotType = 25,
     .setup = ManyTraces(30),
     .width = 1920,
     .height = 1080,
     .background = kGrey,
     .selectable = kDataTableDrawing},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HorizontalBarFrameScenarioTest,
                         ::testing::ValuesIn(kHorizontalBarCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Each axis answers on its tick labels and its title as drawn: on the box of each text's drawn
// pixels (its ink, not the box its advance and line height make), and not on the ring one pixel
// around that box (but within two pixels of another drawn pixel, a tick's). The texts are found

}  // namespace
