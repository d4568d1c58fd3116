// Every listed box of a plot (tables, notes, legends, marker labels) answers a press on each
// pixel of its outline as drawn, at the usual, the smallest and larger window sizes, and not on
// the pixels around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointingScenarioTest.h"

namespace {

// --- Every pixel of a box's outline answers as the box, and no pixel around it does

struct BoxCase {
  const char* name;
  int plotType;
  std::string setup;  // scenario lines for the plot "P" before the box is added
  std::string add;    // the lines that add the box
  std::string item;   // the type name (its start) of the box's drawing
  // A box drawn with a frame (and perhaps a shadow); else a text without one (a marker's label),
  // whose box is the bounding box of its pixels.
  bool framed = true;
  // The first pixel row searched, counted from the window's bottom: an x-marker's tag below the
  // line it ends (the checks around it then stop where hiding it lays the plot out again).
  int fromRow = 0;
  // Whether a press on the frame starts a tracker that moves the box.
  bool moves = true;
  // Searched in the lower half of the window only: the lower of two boxes one above the other.
  bool lowerHalf = false;
  // The type names (their starts) of drawings that may lie over the box (the floating legend
  // over a note in a small window) or beside it (the tables and the legend a marker's coming
  // moves next to its label): their pixels are theirs, and there they answer, not the box.
  std::vector<std::string> over{};
};

// A case at a window size.
struct SizedBoxCase {
  BoxCase c;
  int width = kWidth;
  int height = kHeight;
  // The box has no room at this size: the lines that add it are refused with this message.
  std::string refusal{};
};

class BoxEdgeScenarioTest : public PointingTest,
                            public ::testing::WithParamInterface<SizedBoxCase> {
 protected:
  int m_w = kWidth;
  int m_h = kHeight;
  bool InWindow(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
  // The first row searched for the case's box.
  int FirstRow(const BoxCase& c) const {
    return c.fromRow > 0 ? m_h - c.fromRow : (c.lowerHalf ? m_h / 2 : 0);
  }
  // One flag a pixel of the window, row by row.
  using Mask = std::vector<char>;
  char& At(Mask& mask, int x, int y) const {
    return mask[static_cast<std::size_t>(y) * m_w + static_cast<std::size_t>(x)];
  }
  // Whether a pixel of the 8 around (x, y) is set (or, with `outside`, lies off the window).
  bool Neighbour(Mask& mask, int x, int y, bool outside) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        if (!InWindow(x + dx, y + dy) ? outside : At(mask, x + dx, y + dy) != 0) return true;
      }
    return false;
  }
  // Whether a pixel of the 8 around (x, y) is not set or lies off the window.
  bool Open(Mask& mask, int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!InWindow(x + dx, y + dy) || At(mask, x + dx, y + dy) == 0) return true;
    return false;
  }
  // What answers a press, to tell two answers apart: the hit's class and, for a hit on a whole
  // drawing, the drawing.
  static std::string Describe(const IPlotProbeHit* hit) {
    if (hit == nullptr) return "nothing";
    std::string text = typeid(*hit).name();
    if (const auto* drawing = dynamic_cast<const ProbeDrawingHit*>(hit))
      text += " of drawing " + std::to_string(drawing->GetDrawingID());
    if (const IPlotDrawing* box = DrawingOf(*hit))
      text += " of drawing " + std::to_string(box->GetDrawingID());
    return text;
  }
  // The box as drawn, from the pictures without it and with it: `changed` holds every pixel its
  // drawings changed near where it answers (with room for a shadow), `area` the box those of row
  // fromRow on make. A framed box is its frame, from the frame's top row (the
  // first row wider than a line: an x-marker's line runs into its tag) and the left column where
  // that row starts to the last changed pixel along each, with its shadow: the box that bounds
  // the changed pixels below and right of the frame's top left corner and outside the frame. A
  // text's box bounds its pixels.
  bool FindDrawnArea(const golden::Image& before, const golden::Image& after,
                     const std::vector<IProbeHitProvider*>& items, const BoxCase& c,
                     const Mask& over, Mask& changed, Mask& area, RECT& frame) {
    // Room for a frame's shadow; a text's pixels lie where it answers.
    const int kRoom = c.framed ? 12 : kStep;
    // Looked for only where the pictures differ: the box changes every pixel it draws.
    int cx0 = m_w, cy0 = m_h, cx1 = -1, cy1 = -1;
    for (int y = FirstRow(c); y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if (before.At(x, y) != after.At(x, y)) {
          cx0 = std::min(cx0, x), cy0 = std::min(cy0, y), cx1 = std::max(cx1, x);
          cy1 = std::max(cy1, y);
        }
    // The places of the whole window's grid, every third pixel, near those.
    const int near = kRoom + kStep;
    const int firstY = FirstRow(c) + std::max(0, (cy0 - near - FirstRow(c)) / kStep) * kStep;
    const int firstX = std::max(0, (cx0 - near) / kStep) * kStep;
    int x0 = m_w, y0 = m_h, x1 = -1, y1 = -1;
    for (int y = firstY; y < m_h && y <= cy1 + near; y += kStep)
      for (int x = firstX; x < m_w && x <= cx1 + near; x += kStep)
        if (Ask(items, x, y)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return false;
    changed.assign(static_cast<std::size_t>(m_w * m_h), 0);
    area = changed;
    // A pixel turned to the plot's background is one the item's place took from something else
    // (an axis label the x-marker's row moved), not one it drew. The frame is found from the
    // pixels drawn in colour; the white a scroll bar's outline draws past it joins it after.
    const auto white = [&](int x, int y) { return (after.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
    for (int y = std::max(0, y0 - kRoom); y <= std::min(m_h - 1, y1 + kRoom); ++y)
      for (int x = std::max(0, x0 - kRoom); x <= std::min(m_w - 1, x1 + kRoom); ++x)
        At(changed, x, y) = before.At(x, y) != after.At(x, y) &&
                                    (after.At(x, y) & 0xFFFFFFu) != kTintShown &&
                                    !over[static_cast<std::size_t>(y * m_w + x)]
                                ? 1
                                : 0;
    Mask drawn = changed;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if (y < FirstRow(c) || white(x, y)) At(drawn, x, y) = 0;
    const auto bound = [&](RECT& box, auto take) {
      box = RECT{m_w, m_h, -1, -1};
      for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
          if (At(drawn, x, y) && take(x, y)) {
            box.left = std::min<long>(box.left, x), box.top = std::min<long>(box.top, y);
            box.right = std::max<long>(box.right, x), box.bottom = std::max<long>(box.bottom, y);
          }
      return box.right >= box.left;
    };
    const auto fill = [&](const RECT& box) {
      for (long y = box.top; y <= box.bottom; ++y)
        for (long x = box.left; x <= box.right; ++x) At(area, x, y) = 1;
    };
    if (!bound(frame, [](int, int) { return true; })) return false;
    if (c.framed) {
      for (frame.top = 0; frame.top < m_h; ++frame.top) {
        int n = 0;
        for (int x = 0; x < m_w; ++x) n += At(drawn, x, frame.top);
        if (n > 4) break;
      }
      if (frame.top >= m_h) return false;
      for (frame.left = 0; frame.left < m_w && !At(drawn, frame.left, frame.top);) ++frame.left;
      // A corner drawn over a line of its colour (a table's corner on the graph's frame line)
      // leaves the pictures alike there: the left side is where the rows below the top start.
      while (frame.left > 0 && frame.top + 2 < m_h && At(drawn, frame.left - 1, frame.top + 1) &&
             At(drawn, frame.left - 1, frame.top + 2))
        --frame.left;
      for (int x = frame.left; x < m_w; ++x)
        if (At(drawn, x, frame.top)) frame.right = x;
      for (int y = frame.top; y < m_h; ++y)
        if (At(drawn, frame.left, y)) frame.bottom = y;
      RECT shadow;
      if (bound(shadow, [&](int x, int y) {
            return x > frame.left && y > frame.top && (x > frame.right || y > frame.bottom);
          }))
        fill(shadow);
    }
    fill(frame);
    // The white drawn beside it, as far as it reaches.
    for (bool grown = true; grown;) {
      grown = false;
      for (int y = FirstRow(c); y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
          if (At(changed, x, y) && white(x, y) && !At(area, x, y) && Neighbour(area, x, y, false))
            At(area, x, y) = 1, grown = true;
    }
    return frame.right - frame.left > 4 && frame.bottom - frame.top > 4;
  }
  // A press on the middle of the frame's top edge, ended by Escape, starts the tracker that
  // moves or resizes the box: drawn, it lies on the frame's pixels (a drawn rectangle leaves
  // out its right column and bottom row).
  // Where drawings lie over part of the box, the tracker shows the whole box: its part outside
  // the box as drawn lies under them.
  template <class OnTop>
  void ExpectTrackerOverFrame(const RECT& frame, const char* name, OnTop onTop, Mask& area) {
    const long x = (frame.left + frame.right) / 2;
    std::ostringstream drag;
    drag << "drag P " << x << " " << frame.top << " " << x << " " << frame.top << " 1 esc\n";
    ASSERT_TRUE(Run(drag.str())) << name << "\n" << m_log.str();
    const std::string log = m_log.str();
    const std::size_t at = log.find(", tracker ");
    ASSERT_NE(at, std::string::npos) << name << ": no tracker\n" << log;
    CRect tracked;
    std::istringstream(log.substr(at + 10)) >> tracked.left >> tracked.top >> tracked.right >>
        tracked.bottom;
    PlotRectTracker tracker(&tracked, kMoveTrackStyle);
    CDC dc;
    tracker.DrawTrackerRect(&tracker.m_rect, nullptr, &dc, nullptr);
    ASSERT_FALSE(dc.GetCallLog().empty()) << name;
    // The tracker as it shows in the window: a box can reach past the window's edge.
    std::istringstream call(dc.GetCallLog().back());
    std::string verb;
    RECT drawn{};
    call >> verb >> drawn.left >> drawn.top >> drawn.right >> drawn.bottom;
    ASSERT_EQ(verb, "DrawDragRect") << name;
    const RECT shown{std::max<long>(drawn.left, 0), std::max<long>(drawn.top, 0),
                     std::min<long>(drawn.right, m_w), std::min<long>(drawn.bottom, m_h)};
    int hidden = 0, bare = 0;
    for (long y = shown.top; y < shown.bottom; ++y)
      for (long x = shown.left; x < shown.right; ++x)
        if (!At(area, static_cast<int>(x), static_cast<int>(y)))
          ++(onTop(static_cast<int>(x), static_cast<int>(y)) ? hidden : bare);
    const bool underOthers = hidden > 0 && bare == 0 && shown.right >= frame.right + 1 &&
                             shown.bottom >= frame.bottom + 1;
    EXPECT_TRUE(
        shown.left == frame.left && shown.top == frame.top &&
        ((shown.right == frame.right + 1 && shown.bottom == frame.bottom + 1) || underOthers))
        << name << ": the tracker is drawn at " << dc.GetCallLog().back() << ", the frame on "
        << frame.left << " " << frame.top << " " << frame.right << " " << frame.bottom << ", "
        << bare << " pixels of it outside the frame lie under nothing";
  }
};

// Every pixel of the box's outline as drawn (its edge and the row and column inside it) answers
// as the box; every pixel of the ring one pixel outside it answers what answers there with the
// box hidden (or nothing), never the box. Where a drawing lies over part of the box (the
// floating legend over a note), the pixels it draws there are its own and answer as it.
// A pixel the box's drawings drew outside the box (an x-marker's line) and those beside it,
// where the line's own reach is, are left out of the ring. A text without a frame (a marker's
// label) answers on its text's box, which its glyphs do not show: only its outline is pressed.
TEST_P(BoxEdgeScenarioTest, TheBoxAnswersOnItsDrawnOutlineAndNotAroundIt) {
  const BoxCase& c = GetParam().c;
  m_w = GetParam().width;
  m_h = GetParam().height;
  std::ostringstream text;
  text << "create P\ninit P " << c.plotType << " " << m_w << " " << m_h << "\n";
  ASSERT_TRUE(Run(text.str())) << c.name << "\n" << m_log.str();
  // On a tinted background the white a box draws (a scroll bar's outline) shows as drawn.
  SetBackground(kTint);
  ASSERT_TRUE(Run(c.setup + "render P box-before.png\n")) << c.name << "\n" << m_log.str();
  // An x-marker's line in a colour no box draws: a border drawn over it (a table's on the
  // digital plot's x-marker at the graph's edge) shows in the pictures.
  if (c.item != "Cartesian X Cursor") {
    for (IPlotDrawing* drawing : DrawingsOf("Cartesian X Cursor")) {
      CartesianXMarkerRenderAttribute* look = XMarkerLook(*drawing);
      ASSERT_NE(look, nullptr) << c.name;
      look->GetCursorOutlineForEdit().SetColor(kXMarkerLine);
    }
  }
  ASSERT_TRUE(Run("render P box-before.png\n")) << c.name << "\n" << m_log.str();
  // The box's drawings: those the added lines made, or those of the plot from the start.
  const long last = c.add.empty() ? -1 : LastDrawingID();
  const std::string& refusal = GetParam().refusal;
  if (!refusal.empty()) {
    ASSERT_TRUE(Run("messages\n" + c.add + "messages\n")) << c.name << "\n" << m_log.str();
    const std::string log = m_log.str();
    EXPECT_NE(log.find(": not run\n"), std::string::npos) << c.name << "\n" << log;
    EXPECT_NE(log.find(refusal), std::string::npos) << c.name << "\n" << log;
    EXPECT_TRUE(DrawingsOf(c.item, last).empty())
        << c.name << ": the refused " << c.item << " was made";
    return;
  }
  ASSERT_TRUE(Run(c.add + "render P box-after.png\n")) << c.name << "\n" << m_log.str();
  const std::vector<IPlotDrawing*> drawings = DrawingsOf(c.item, last);
  ASSERT_FALSE(drawings.empty()) << c.item;
  const std::vector<IProbeHitProvider*> items = ProvidersOf(c.item, last);
  std::string ids;
  for (IPlotDrawing* drawing : drawings) ids += " " + std::to_string(drawing->GetDrawingID());
  if (c.add.empty() || (c.framed && c.fromRow == 0)) {
    // The picture before the box is the plot with the box hidden: a box the plot draws from the
    // start (the legend), or one whose coming moved others (a table settles clear of a marker's
    // label, which then moves the legend) that stay where they are while it is hidden.
    ASSERT_TRUE(Run("hide P" + ids + "\nrender P box-before.png\nshow P" + ids +
                    "\nrender P box-after.png\n"))
        << c.name << "\n"
        << m_log.str();
  } else if (c.fromRow > 0) {
    // Hiding an x-marker lays the plot out again, and its coming moved the tags before it: the
    // picture before its tag is the plot with the x-marker drawn in the background's colour,
    // every place kept.
    const std::vector<XMarkerColours> kept = PaintXMarkers(drawings, kTint);
    ASSERT_TRUE(Run("render P box-before.png\n")) << c.name << "\n" << m_log.str();
    RestoreXMarkers(drawings, kept);
    ASSERT_TRUE(Run("render P box-after.png\n")) << c.name << "\n" << m_log.str();
  }
  const golden::Image before = golden::ReadPng((m_out / "box-before.png").string());
  const golden::Image after = golden::ReadPng((m_out / "box-after.png").string());
  // The pixels of the drawings over the box: those that change when they are hidden.
  Mask over(static_cast<std::size_t>(m_w * m_h), 0);
  std::vector<IProbeHitProvider*> overItems;
  // The pictures without the box and with it, which tell its pixels.
  golden::Image without = before, with = after;
  if (!c.over.empty()) {
    std::string overIds;
    for (const std::string& name : c.over) {
      for (IPlotDrawing* drawing : DrawingsOf(name)) {
        if (std::find(drawings.begin(), drawings.end(), drawing) == drawings.end())
          overIds += " " + std::to_string(drawing->GetDrawingID());
      }
      for (IProbeHitProvider* provider : ProvidersOf(name)) overItems.push_back(provider);
    }
    // Theirs also where both draw alike: what they change on the plot without the box.
    if (!overIds.empty()) {
      ASSERT_TRUE(Run("hide P" + overIds + "\nrender P box-uncovered.png\nhide P" + ids +
                      "\nrender P box-neither.png\nshow P" + ids + overIds +
                      "\nrender P box-shown.png\n"))
          << c.name << "\n"
          << m_log.str();
    }
    const golden::Image uncovered =
        overIds.empty() ? after : golden::ReadPng((m_out / "box-uncovered.png").string());
    const golden::Image neither =
        overIds.empty() ? before : golden::ReadPng((m_out / "box-neither.png").string());
    // A text's pixels are told on the plot without the drawings beside it: what their coming
    // moved (the legend the marker table's coming moves off a marker's label) is then alike in
    // both pictures. What they draw now is theirs.
    // Hiding an x-marker's tag lays the plot out again: the pictures without it then differ
    // from those with it beyond what lies over it.
    if (!c.framed) without = neither, with = uncovered;
    const bool alike = c.framed && c.fromRow == 0;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        At(over, x, y) =
            after.At(x, y) != uncovered.At(x, y) || (alike && before.At(x, y) != neither.At(x, y));
  }
  Mask drawn, area;
  RECT frame{};
  ASSERT_TRUE(FindDrawnArea(without, with, items, c, over, drawn, area, frame))
      << c.name << ": no " << c.item << " drawn";
  // The pixels of the box beside one outside it, and those outside beside one of the box.
  Mask line = drawn;  // drawn outside the box
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) At(line, x, y) = At(drawn, x, y) && !At(area, x, y);
  // The outline: the box's pixels beside one outside it (or the window's edge), and those
  // beside them inside.
  Mask edge(area.size(), 0);
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) At(edge, x, y) = At(area, x, y) && Open(area, x, y);
  std::vector<POINT> outline, ring;
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) {
      if (At(edge, x, y) || (At(area, x, y) && Neighbour(edge, x, y, false)))
        outline.push_back(POINT{x, y});
      if (c.framed && !At(area, x, y) && Neighbour(area, x, y, false) && !At(line, x, y) &&
          !Neighbour(line, x, y, false))
        ring.push_back(POINT{x, y});
    }
  // A pixel of a drawing over the box: shown by the pictures, or, where the drawings draw it
  // alike, answered by it (the one on top answers).
  const auto onTop = [&](int x, int y) {
    if (At(over, x, y)) return true;
    if (overItems.empty()) return false;
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    const std::unique_ptr<IPlotProbeHit> top = Ask(overItems, x, y);
    return hit && top && SameHit(*hit, *top);
  };
  int missed = 0;
  std::string first;
  for (const POINT& p : outline) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    // A pixel of a drawing over the box answers as that drawing.
    const std::unique_ptr<IPlotProbeHit> item =
        Ask(At(over, p.x, p.y) ? overItems : items, p.x, p.y);
    if (hit && item && SameHit(*hit, *item)) continue;
    // Where a drawing over the box draws its pixel alike, the one on top answers.
    if (!At(over, p.x, p.y) && onTop(p.x, p.y)) continue;
    if (missed++ == 0)
      first = std::to_string(p.x) + ", " + std::to_string(p.y) + " (" + Describe(hit.get()) + ")";
  }
  EXPECT_EQ(missed, 0) << c.name << ": " << missed << " of the " << outline.size()
                       << " outline pixels of the " << c.item << " do not answer as it, first at "
                       << first;
  // Around it: never the box, and the same answer as with the box hidden.
  std::vector<std::string> shown;
  int taken = 0;
  first.clear();
  for (const POINT& p : ring) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    shown.push_back(Describe(hit.get()));
    // Under a drawing over it the box is there; only what answers is judged.
    const std::unique_ptr<IPlotProbeHit> item = Ask(items, p.x, p.y);
    if (!item || (onTop(p.x, p.y) && !(hit && SameHit(*hit, *item)))) continue;
    if (taken++ == 0)
      first = std::to_string(p.x) + ", " + std::to_string(p.y) + " (" + shown.back() + ")";
  }
  EXPECT_EQ(taken, 0) << c.name << ": " << taken << " of the " << ring.size()
                      << " pixels around the " << c.item << " answer as it, first at " << first;
  // An x-marker's tag takes a row of its own below the graph: hiding it lays the plot out
  // again, so around it only that it does not answer is checked. It is not moved by a tracker.
  if (c.fromRow > 0) return;
  if (c.framed && c.moves) ExpectTrackerOverFrame(frame, c.name, onTop, area);
  ASSERT_TRUE(Run("hide P" + ids + "\nrender P box-hidden.png\n")) << c.name << "\n" << m_log.str();
  int changed = 0;
  first.clear();
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(ring[k].x, ring[k].y);
    if (Describe(hit.get()) == shown[k]) continue;
    if (changed++ == 0)
      first = std::to_string(ring[k].x) + ", " + std::to_string(ring[k].y) + " (" + shown[k] +
              ", hidden " + Describe(hit.get()) + ")";
  }
  EXPECT_EQ(changed, 0) << c.name << ": " << changed << " of the " << ring.size()
                        << " pixels around the " << c.item
                        << " answer otherwise than with it hidden, first at " << first;
}

// Makes the x-marker just added the current one.
const std::string kCurrent = "xmarker-state P MX1 current\n";
const std::string kNoteOver = "add-note P \"A note over the grid lines\" 3000 3000\n";
// The delta-marker table between two markers at sweep values A and B of trace 1's curve seen
// as VIEW (Cartesian, Polar, Magnitude). Where its default place overlaps the marker table's,
// the marker table is first moved by the drag `moveMarkers` (their shared border pixels would
// not show which table drew them).
BoxCase DeltaTable(const char* name, int plotType, const std::string& curves,
                   const std::string& view, const std::string& a, const std::string& b,
                   const std::string& moveMarkers = "") {
  const std::string on = " \"Trace 1 : " + view + "\" ";
  return {name, plotType,
          curves + "add-marker P m1" + on + a + "\nadd-marker P m2" + on + b + "\n" +
              (moveMarkers.empty() ? "" : "render P placed.png\n" + moveMarkers + "\n"),
          "add-delta-marker P d1" + on + a + " d2" + on + b + "\n", "MarkerLegend"};
}
// A note over the middle of the plot, which the floating legend may lie over in a small window.
BoxCase NoteOver(const char* name, int plotType, const std::string& setup) {
  return {.name = name,
          .plotType = plotType,
          .setup = setup,
          .add = kNoteOver,
          .item = "Note",
          .over = {"Legend"}};
}
// A marker's label, a text without a frame. The marker's coming adds the marker table and
// moves the floating legend clear of the label, close beside it in a small window: the
// pixels the tables and the legend draw or leave are theirs, not the label's. A legend docked
// beside the graph stays where it is (hiding it would lay the plot out again): `beside` names
// the table alone.
BoxCase MarkerLabel(const char* name, int plotType, const std::string& setup,
                    const std::string& add,
                    const std::vector<std::string>& beside = {"Legend", "MarkerLegend"}) {
  return {.name = name,
          .plotType = plotType,
          .setup = setup,
          .add = add,
          .item = "Marker: m1",
          .framed = false,
          .over = beside};
}
const BoxCase kBoxCases[] = {
    {"rect-note", 1, kRealCurves, kNoteOver, "Note"},
    {"rect-note-on-a-grid-line", 1, kRealCurves,
     "add-note P \"A note along a grid line\" 3000 2000\n", "Note"},
    NoteOver("polar-note", 2, kComplexCurve),
    NoteOver("pattern-note", 3, kComplexCurve),
    NoteOver("smith-note", 4, kSmithCurve),
    NoteOver("eye-note", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n"),
    NoteOver("constellation-note", 6, kComplexCurve + "sampling P 1 1 1 0 1\n"),
    NoteOver("contour-note", 7, kContour),
    NoteOver("smith-contour-note", 8, kContour),
    NoteOver("bode-note", 20, kComplexCurve),
    {"stacked-note", 21, kTwoRealCurves, kNoteOver, "Note"},
    NoteOver("nyquist-note", 23, kComplexCurve),
    {"digital-note", 24, kTwoRealCurves, kNoteOver, "Note"},
    {"datatable-note", 25, "add-trace P 1 1 real Continuous gen 41\n", kNoteOver, "Note"},
    NoteOver("pmf-eye-note", 26, "add-eye-pmf P 1 1 gen 16 16\n"),
    // The marker table on every kind that shows markers.
    {"rect-marker-table", 1, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    {"polar-marker-table", 2, kComplexCurve, kPolarMarker, "MarkerLegend"},
    {"pattern-marker-table", 3, kComplexCurve, kPolarMarker, "MarkerLegend"},
    {"smith-marker-table", 4, kSmithCurve, kPolarMarker, "MarkerLegend"},
    {"constellation-marker-table", 6, kTwoRealCurves,
     "add-marker P m1 \"Trace 1 : Cartesian\" 20\n", "MarkerLegend"},
    // The marker's label drawn clear of the table.
    {"bode-marker-table", 20, kComplexCurve, "add-marker P m1 \"Trace 1 : Magnitude\" 25\n",
     "MarkerLegend"},
    {"stacked-marker-table", 21, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    {"nyquist-marker-table", 23, kComplexCurve, "add-marker P m1 \"Trace 1 : Cartesian\" 10\n",
     "MarkerLegend"},
    {"digital-marker-table", 24, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    // A marker's label on every kind that shows markers.
    MarkerLabel("rect-marker-label", 1, kTwoRealCurves, kMarkerOnCartesian),
    MarkerLabel("polar-marker-label", 2, kComplexCurve, kPolarMarker),
    MarkerLabel("pattern-marker-label", 3, kComplexCurve, kPolarMarker),
    MarkerLabel("smith-marker-label", 4, kSmithCurve, kPolarMarker),
    MarkerLabel("constellation-marker-label", 6, kTwoRealCurves, kMarkerOnCartesian),
    // Where the marker table settles beside a label, the table's pixels would join the label's
    // in the picture: a marker whose label lies apart from it.
    MarkerLabel("bode-marker-label", 20, kComplexCurve,
                "add-marker P m1 \"Trace 1 : Magnitude\" 25\n"),
    MarkerLabel("stacked-marker-label", 21, kTwoRealCurves, kMarkerOnCartesian, {"MarkerLegend"}),
    MarkerLabel("nyquist-marker-label", 23, kComplexCurve,
                "add-marker P m1 \"Trace 1 : Cartesian\" 10\n"),
    MarkerLabel("digital-marker-label", 24, kTwoRealCurves,
                "add-marker P m1 \"Trace 1 : Cartesian\" 35\n", {"MarkerLegend"}),
    // The legend, floating, on every kind that shows it so.
    {"rect-legend", 1, kTwoRealCurves + kFloating, "", "Legend"},
    {"polar-legend", 2, kComplexCurve + kFloating, "", "Legend"},
    {"pattern-legend", 3, kComplexCurve + kFloating, "", "Legend"},
    {"smith-legend", 4, kSmithCurve + kFloating, "", "Legend"},
    {"eye-legend", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n" + kFloating, "", "Legend"},
    {"constellation-legend", 6, kTwoRealCurves + kFloating, "", "Legend"},
    {"bode-legend", 20, kComplexCurve + kFloating, "", "Legend"},
    {"nyquist-legend", 23, kComplexCurve + kFloating, "", "Legend"},
    {"pmf-eye-legend", 26, "add-eye-pmf P 1 1 gen 16 16\n" + kFloating, "", "Legend"},
    // An x-marker's tag on every kind that shows x-markers, the current one (a two-pixel outline)
    // and one that is not (a one-pixel outline; a new x-marker is current on the digital plot
    // only).
    {"rect-xmarker-tag", 1, kTwoRealCurves, "add-xmarker P 20\n" + kCurrent, "Cartesian X Cursor",
     true, kTagRows},
    {"bode-xmarker-tag", 20, kComplexCurve, "add-xmarker P 12\n" + kCurrent, "Cartesian X Cursor",
     true, kTagRows},
    {"stacked-xmarker-tag", 21, kTwoRealCurves, "add-xmarker P 20\n" + kCurrent,
     "Cartesian X Cursor", true, kTagRows},
    {"digital-xmarker-tag", 24, kTwoRealCurves, "add-xmarker P 30\n", "Cartesian X Cursor", true,
     kTagRows},
    // In the smallest window the floating legend has no room clear of the two tags: over the
    // lower one it is on top, and answers there.
    {.name = "rect-xmarker-tag-not-current",
     .plotType = 1,
     .setup = kTwoRealCurves + "add-xmarker P 8\n",
     .add = "add-xmarker P 30\nxmarker-state P MX2 not-current\n",
     .item = "Cartesian X Cursor",
     .fromRow = kTagRows,
     .over = {"Legend"}},
    {"bode-xmarker-tag-not-current", 20, kComplexCurve, "add-xmarker P 12\n", "Cartesian X Cursor",
     true, kTagRows},
    {"stacked-xmarker-tag-not-current", 21, kTwoRealCurves, "add-xmarker P 20\n",
     "Cartesian X Cursor", true, kTagRows},
    {"digital-xmarker-tag-not-current", 24, kTwoRealCurves + "add-xmarker P 8\n",
     "add-xmarker P 30\nxmarker-state P MX2 not-current\n", "Cartesian X Cursor", true, kTagRows},
    // The delta-marker table on every kind that shows markers.
    DeltaTable("rect-delta-table", 1, kTwoRealCurves, "Cartesian", "10", "30"),
    DeltaTable("polar-delta-table", 2, kComplexCurve, "Polar", "10", "25"),
    DeltaTable("pattern-delta-table", 3, kComplexCurve, "Polar", "10", "25"),
    DeltaTable("smith-delta-table", 4, kSmithCurve, "Polar", "10", "25"),
    DeltaTable("constellation-delta-table", 6, kTwoRealCurves, "Cartesian", "10", "30",
               "drag P 250 32 250 190 4"),
    DeltaTable("bode-delta-table", 20, kComplexCurve, "Magnitude", "10", "20"),
    DeltaTable("stacked-delta-table", 21, kTwoRealCurves, "Cartesian", "10", "30"),
    DeltaTable("nyquist-delta-table", 23, kComplexCurve, "Cartesian", "10", "20",
               "drag P 300 32 300 182 4"),
    DeltaTable("digital-delta-table", 24, kTwoRealCurves, "Cartesian", "10", "30"),
};

// At the smallest size (160x120) the colour key over a contour leaves no room for the note: it
// is refused, with the message that names it.
std::string RefusedAtTheSmallestSize(const std::string& name) {
  static const std::set<std::string> names{"contour-note", "smith-contour-note"};
  return names.contains(name) ? "message 45186 severity 1 group 15 [Note1:A note over the gr..]"
                              : "";
}

// Every case at the usual size and at the smallest; at the two larger sizes, where a case costs
// up to five times as much, every case at one of them in turn (the cases of a kind of box follow
// each other in the table, so each kind of box is run at every size), and a note, a table, the
// legend and an x-marker's tag at both. Each size is a suite of its own, so that the test
// program's shards share them out.
std::vector<SizedBoxCase> UsualSizeCases() {
  std::vector<SizedBoxCase> cases;
  for (const BoxCase& c : kBoxCases) cases.push_back({c});
  return cases;
}
std::vector<SizedBoxCase> SmallestSizeCases() {
  std::vector<SizedBoxCase> cases;
  for (const BoxCase& c : kBoxCases)
    cases.push_back(
        {.c = c, .width = 160, .height = 120, .refusal = RefusedAtTheSmallestSize(c.name)});
  return cases;
}
// The cases at the larger sizes, at the size `which` of them.
std::vector<SizedBoxCase> LargerSizeCases(std::size_t which) {
  std::vector<SizedBoxCase> cases;
  const std::set<std::string> atBoth{"rect-note", "polar-marker-table", "nyquist-legend",
                                     "rect-xmarker-tag"};
  const std::pair<int, int> larger[] = {{800, 600}, {1920, 1080}};
  std::size_t turn = 0;
  for (const BoxCase& c : kBoxCases)
    if (turn++ % std::size(larger) == which || atBoth.contains(c.name))
      cases.push_back({c, larger[which].first, larger[which].second});
  return cases;
}

std::string SizedBoxCaseName(const ::testing::TestParamInfo<SizedBoxCase>& info) {
  std::string name = info.param.c.name;
  if (info.param.width != kWidth || info.param.height != kHeight)
    name += "-" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoxEdgeScenarioTest, ::testing::ValuesIn(UsualSizeCases()),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Smallest, BoxEdgeScenarioTest, ::testing::ValuesIn(SmallestSizeCases()),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Larger, BoxEdgeScenarioTest, ::testing::ValuesIn(LargerSizeCases(0)),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Largest, BoxEdgeScenarioTest, ::testing::ValuesIn(LargerSizeCases(1)),
                         SizedBoxCaseName);

// --- The tags where an x-marker crosses a curve: a box with a wedge from one side to the

}  // namespace
