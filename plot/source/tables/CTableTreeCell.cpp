/*
 * Draws a tree of curves inside one table cell: expand boxes, grey connectors, a glyph for the
 * kind of curve, an error cross and the name. VisibleItems flattens the tree according to the
 * shared expansion state, and the line count, sizes and drawing all follow that list. Draw carries
 * its settings in a Pass, steps down the cell line by line and keeps for each depth the point
 * where the next connector starts. It also records the box and name rectangles, which the register
 * functions hand to the probe afterwards.
 */
#include "tables/CTableTreeCell.h"

#include <algorithm>
#include <functional>

#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/Column.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/ITreeStateCoordinator.h"
#include "probes/Plot2DProbe.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"

namespace {

constexpr COLORREF kTreeLineGrey = 0x00C0C0C0;
constexpr COLORREF kTreeTextBlack = 0x00000000;
// A COLORREF has red in its lowest byte, so this is pure red, and the glyph colour below is red
// 16, green 128, blue 32.
constexpr COLORREF kErrorCrossRed = 0x000000FF;
constexpr COLORREF kKindGlyphGreen = 0x00208010;
constexpr int kBoxInset = 5;
constexpr int kBoxSize = 8;
constexpr int kBoxCrossInset = 2;
constexpr int kConnectorLength = 10;
constexpr int kGlyphSize = 12;
// Box inset and glyph spacing on both sides, the connector, its gap and the box.
constexpr int kTreeFixedWidth = 2 * (kBoxInset + kGlyphSize) + 6 + kConnectorLength + kBoxSize;

// Cuts toward zero, so 25.5 becomes 25 and -2.5 becomes -2. The text column beside the tree cuts
// its line heights the same way.
long TreeTrunc(double v) { return static_cast<long>(v); }

const ICurveDataSource* CurveOf(const CTableDrawing& table, long id) {
  const IPlotDoc* doc = table.GetPlotDoc();
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  return curves ? curves->GetCurveSource(id) : nullptr;
}

// Searches depth first and answers the first match, including items hidden under a collapsed
// parent. The pointer leads into the given tree and lasts only as long as that tree is unchanged.
const CTableTreeItem* FindItem(const CTableTreeItem& item, long id) {
  if (item.m_id == id) return &item;
  for (const CTableTreeItem& child : item.m_children)
    if (const CTableTreeItem* found = FindItem(child, id)) return found;
  return nullptr;
}

// Goes on below and beside a match, so if an id occurs more than once, all its items get the same
// height.
void SetHeights(CTableTreeItem& item, long id, int height) {
  if (item.m_id == id) item.m_height = height;
  for (CTableTreeItem& child : item.m_children) SetHeights(child, id, height);
}

}  // namespace

// The settings of one drawing, handed to each helper. Here f is the device factor and s the plot's
// scale factor, while area is the cell without its margins. It holds a reference to the table and
// must not outlive the Draw call that builds it.
struct CTableTreeCell::Pass {
  IDraw3DDevice* device;
  vgl_DrawFun* df;
  IPlotRefreshContext* context;
  CTableDrawing& table;
  double f;
  double s;
  RECT area;
  LOGFONTA font;
  bool screen;

  void Line(double x1, double y1, double x2, double y2) const {
    VKIDrawUtil::DrawLine(df, static_cast<float>(x1), static_cast<float>(y1),
                          static_cast<float>(x2), static_cast<float>(y2), 0.0f, screen);
  }
  void Color(COLORREF color) const { VKIDrawUtil::SetDrawFunColor(df, color); }
  void LineWidth(double width) const {
    VKIRenderContext rc(df);
    rc.SetLineWidth2(width, device, s);
  }
};

CTableTreeCell::CTableTreeCell(const CTableTreeItem& items, int row, int column, long id,
                               ITreeStateCoordinator* treeState)
    : CTableCell(row, column, id), m_items(items), m_pTreeState(treeState) {}

// Without a tree state nothing is expanded, and the cell shows just its top item.
bool CTableTreeCell::IsExpanded(const CTableTreeItem& item) const {
  return m_pTreeState && m_pTreeState->IsRecordExpanded(item.m_id);
}

// Lists the shown items from top to bottom, parents before their children, with the top item at
// depth 0. The list has at least that one entry. It is built anew on each call because the
// expansion state can change in between, and its pointers lead into m_items.
std::vector<CTableTreeCell::Shown> CTableTreeCell::VisibleItems() const {
  std::vector<Shown> out;
  const std::function<void(const CTableTreeItem&, int)> walk = [&](const CTableTreeItem& item,
                                                                   int depth) {
    out.push_back(Shown{&item, depth});
    if (!IsExpanded(item)) return;
    for (const CTableTreeItem& child : item.m_children) walk(child, depth + 1);
  };
  walk(m_items, 0);
  return out;
}

int CTableTreeCell::GetNumLines() const { return static_cast<int>(VisibleItems().size()); }

int CTableTreeCell::GetVisibleItemIds(std::vector<long>& ids) const {
  ids.clear();
  for (const Shown& shown : VisibleItems()) ids.push_back(shown.item->m_id);
  return static_cast<int>(ids.size());
}

int CTableTreeCell::GetItemHeight(long id) const {
  // An unknown id answers 0, which the text column takes as the end of its lines.
  const CTableTreeItem* item = FindItem(m_items, id);
  // The legend asks only for items of this cell's tree.
  if (!KX_ASSERT_TEXT(item != nullptr, "0")) return 0;
  return item->m_height;
}

void CTableTreeCell::SetItemHeight(long id, int height) { SetHeights(m_items, id, height); }

bool CTableTreeCell::ContainsItem(long id) const { return FindItem(m_items, id) != nullptr; }

bool CTableTreeCell::IsItemSelected(long id, CTableDrawing& table) const {
  const ICurveDataSource* curve = CurveOf(table, id);
  // The document needs no check of its own, because CurveOf finds a curve only through an existing
  // document.
  return curve && table.GetPlotDoc()->GetSelectionManager().IsAnyDrawingSelected(*curve);
}

void CTableTreeCell::RegisterBoxRects(long partID, Plot2DProbe& probe) const {
  for (const auto& [id, rect] : m_boxRects) probe.AddRect(partID, id, CRect(rect));
}

void CTableTreeCell::RegisterNameRects(long partID, Plot2DProbe& probe) const {
  for (const auto& [id, rect] : m_nameRects) probe.AddRect(partID, id, CRect(rect));
}

int CTableTreeCell::GetDefaultRowHeight(CTableDrawing& table, IPlotRefreshContext* context,
                                        IDraw3DDevice* device) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  // Text height and margins are cut separately: a height of 12.6 with a margin of 2 at scale 1.25
  // gives 12 + 5 = 17.
  return static_cast<int>(font.GetCharHeight(static_cast<float>(s))) +
         static_cast<int>(2 * s * attribute->GetMargin().cy);
}

int CTableTreeCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                             CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const float fs = static_cast<float>(s);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const long cx = attribute->GetMargin().cx;
  if (IsSingle()) {
    return static_cast<int>(2 * (cx + kBoxInset) * s + (font.GetLength(m_items.m_name, fs) + 0.5));
  }
  long widest = 0;
  for (const Shown& shown : VisibleItems()) {
    // Each level moves a name to the right, so a short name deep in the tree can be the widest. At
    // scale 1, a name 40 long at depth 2 counts as 40 + 28 = 68.
    widest = std::max(widest, TreeTrunc(font.GetLength(shown.item->m_name, fs) +
                                        (kConnectorLength * s + 4) * shown.depth));
  }
  // The fixed parts add up to 58, so with a margin of 3 at scale 1 the 68 above becomes 61 + 68 =
  // 129.
  return static_cast<int>(TreeTrunc((cx + kTreeFixedWidth) * s) + widest);
}

// Adds up the visible lines only, so collapsing an item lowers the cell by the heights of
// everything shown below that item.
int CTableTreeCell::GetHeight(IDraw3DDevice*, IPlotRefreshContext*, CTableDrawing&) {
  int height = 0;
  for (const Shown& shown : VisibleItems()) height += shown.item->m_height;
  return height;
}

// Finds the cell's place regardless of scrolling, and the area within its margins; the text column
// uses it too, so both start from the same top. On failure rect is still filled in, but area is
// left alone.
bool CTableTreeCell::GetLineArea(RECT& rect, RECT& area, int row, int column, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, CTableDrawing& table) {
  CTableLayout layout;
  rect = RECT{};
  if (table.GetScreenLayout(layout, device, context))
    layout.GetCellRectNoScroll(rect, row, column, true);
  const CSize& margin = table.GetTableRenderAttribute(context)->GetMargin();
  const double s = table.GetGlobalPlotScaleFactor();
  const double f = GetDeviceFactor(device);
  // Fails when the cell is lower than its two vertical margins: with factor 2, scale 1 and a
  // margin of 2 they need 8 pixels. A missing layout leaves rect at zero, which fails here for any
  // positive margin.
  if (f * 2 * s * margin.cy > rect.top - rect.bottom) return false;
  const long mx = TreeTrunc(f * s * margin.cx + 0.5);
  const long my = TreeTrunc(f * s * margin.cy + 0.5);
  area = RECT{rect.left + mx, rect.top - my, rect.right - mx, rect.bottom + my};
  return true;
}

bool CTableTreeCell::Draw(int, int, IDraw3DDevice* device, IPlotRefreshContext* context,
                          CTableDrawing& table) {
  RECT rect{};
  RECT area{};
  const bool placed = GetLineArea(rect, area, m_row, m_column, device, context, table);
  // Set before the early return, so the flag is also updated when nothing can be drawn.
  m_bTooNarrow = rect.right - rect.left < GetWidth(device, context, table);
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!placed || !df) return false;
  Pass pass{device,
            df,
            context,
            table,
            GetDeviceFactor(device),
            table.GetGlobalPlotScaleFactor(),
            area,
            table.GetTableRenderAttribute(context)->GetFontAttribute().GetLogFont(),
            device->GetDeviceType() == IDraw3DDevice::kScreenDevice};
  // Cleared only once drawing goes ahead; after a false result the maps still hold the rectangles
  // of the previous drawing.
  m_boxRects.clear();
  m_nameRects.clear();
  pass.LineWidth(1);
  if (IsSingle()) {
    DrawTopItem(pass, m_items, pass.area.top, pass.area.bottom, true);
    return true;
  }
  // The lines follow each other from the cell's top: each line's height holds its own margins
  // (a default line is the font's height and both margins), so a line sits level with the plot
  // row it names.
  const double f = pass.f;
  long top = rect.top;
  long bottom = top - TreeTrunc(f * m_items.m_height);
  // anchors[d] is the point from which the connector of the next item at depth d + 1 starts. The
  // top item supplies anchors[0].
  std::vector<POINT> anchors{DrawTopItem(pass, m_items, top, bottom, false)};
  if (!IsExpanded(m_items)) return true;
  const std::vector<Shown> shown = VisibleItems();
  // Entry 0 is the top item, already drawn. The others have a depth of at least 1, so depth - 1 is
  // a valid index.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const CTableTreeItem& item = *shown[i].item;
    const std::size_t depth = static_cast<std::size_t>(shown[i].depth);
    top = bottom;
    bottom = top - TreeTrunc(f * item.m_height);
    // The vector has to grow before the reference below is taken, since growing can move its
    // elements.
    if (anchors.size() <= depth) anchors.resize(depth + 1);
    POINT& above = anchors[depth - 1];
    if (!item.m_children.empty()) {
      // A branch moves the anchor of its own siblings through the reference, and its result
      // becomes the anchor for its children.
      anchors[depth] = DrawBranchItem(pass, item, top, bottom, above);
    } else {
      above = DrawLeafItem(pass, item, top, bottom, above);
    }
  }
  return true;
}

// Answers the end of the connector, where the children's lines begin. A single item has no box or
// connector, and its result of (0, 0) is not used.
POINT CTableTreeCell::DrawTopItem(Pass& pass, const CTableTreeItem& item, long top, long bottom,
                                  bool single) {
  const double d = pass.f * pass.s;
  long left = 0;
  POINT returned{0, 0};
  if (single) {
    left = TreeTrunc(kBoxInset * d + pass.area.left);
  } else {
    const long x = TreeTrunc(kBoxInset * d + pass.area.left);
    // Centres the box in the line: with both factors 1 and a line from 100 down to 80, the box
    // starts at 94 and its middle is at 90.
    const long y = TreeTrunc(top - ((top - bottom) - kBoxSize * d) * 0.5);
    const POINT p = DrawExpandBox(pass, item, x, y);
    pass.Color(kTreeLineGrey);
    pass.Line(p.x, p.y, p.x + kConnectorLength * d, p.y);
    returned = POINT{TreeTrunc(p.x + kConnectorLength * d), p.y};
    left = TreeTrunc(16 * d + p.x);
  }
  const RECT square{left, top, TreeTrunc(left + kGlyphSize * d), bottom};
  const long w = DrawGlyphs(pass, item, square);
  DrawName(pass, item, left + w, top, bottom);
  return returned;
}

// With a factor of 1, an anchor at (100, 200) and a line from 190 to 170, the middle is 180 and
// the box spans 96 to 104 across and 184 to 176 in height. The connector leaves it at (104, 180),
// and the children hang from (114, 180).
POINT CTableTreeCell::DrawBranchItem(Pass& pass, const CTableTreeItem& item, long top, long bottom,
                                     POINT& above) {
  const double a = pass.f;
  const POINT P = above;
  const long yc = TreeTrunc(top - (top - bottom) * 0.5);
  pass.Color(kTreeLineGrey);
  pass.Line(P.x, P.y, P.x, yc + 4 * a);
  const POINT p = DrawExpandBox(pass, item, TreeTrunc(P.x - 4 * a), TreeTrunc(yc + 4 * a));
  // The middle of the box's lower edge, (100, 176) in that example, so the line to the next
  // sibling starts below the box instead of crossing it.
  above = POINT{TreeTrunc(p.x - 4 * a), TreeTrunc(p.y - 4 * a)};
  pass.Color(kTreeLineGrey);
  pass.Line(p.x, p.y, p.x + kConnectorLength * a, p.y);
  const long left = TreeTrunc(16 * a + p.x);
  const long w = DrawGlyphs(pass, item, RECT{left, top, left + kGlyphSize, bottom});
  DrawName(pass, item, left + w, top, bottom);
  return POINT{TreeTrunc(p.x + kConnectorLength * a), p.y};
}

// Draws a corner from the anchor down to the line's middle and then right. The result keeps the
// anchor's x, so the next sibling extends the same vertical line from there.
POINT CTableTreeCell::DrawLeafItem(Pass& pass, const CTableTreeItem& item, long top, long bottom,
                                   const POINT& above) {
  const double a = pass.f;
  const POINT P = above;
  const long yc = TreeTrunc(top - (top - bottom) * 0.5);
  pass.Color(kTreeLineGrey);
  pass.Line(P.x, P.y, P.x, yc);
  pass.Line(P.x, yc, P.x + kConnectorLength * a, yc);
  const long left = TreeTrunc(16 * a + P.x);
  const long w = DrawGlyphs(pass, item, RECT{left, top, left + kGlyphSize, bottom});
  DrawName(pass, item, left + w, top, bottom);
  return POINT{P.x, yc};
}

// Takes the box's upper left corner and answers the middle of its right edge, where the connector
// starts. The box is stored under the item's id for the probe.
POINT CTableTreeCell::DrawExpandBox(Pass& pass, const CTableTreeItem& item, long x, long y) {
  const double a = pass.f;
  const RECT box{x, y, TreeTrunc(x + kBoxSize * a), TreeTrunc(y - kBoxSize * a)};
  m_boxRects[item.m_id] = box;
  pass.Color(kTreeLineGrey);
  // The draw utility reads (left, bottom, right, top).
  VKIDrawUtil::DrawRectFromRect(pass.df, RECT{box.left, box.bottom, box.right, box.top}, 0.0f, 1,
                                false);
  pass.Color(kTreeTextBlack);
  const double half = kBoxSize / 2 * a;
  pass.Line(x + kBoxCrossInset * a, y - half, x + (kBoxSize - kBoxCrossInset) * a, y - half);
  // The horizontal stroke alone is a minus; a collapsed item gets the vertical one too, which
  // makes a plus.
  if (!IsExpanded(item)) {
    pass.Line(x + half, y - (kBoxSize - kBoxCrossInset) * a, x + half, y - kBoxCrossInset * a);
  }
  return POINT{TreeTrunc(x + kBoxSize * a), TreeTrunc(y - half)};
}

// Draws the optional error cross and the kind glyph, and answers how far the name has to move
// right: at factors of 1 that is 14 without a cross and 26 with one.
long CTableTreeCell::DrawGlyphs(Pass& pass, const CTableTreeItem& item, const RECT& square) {
  const double d = pass.f * pass.s;
  // Centres the glyph vertically. In a line lower than the glyph the inset is negative, and the
  // glyph reaches past the line on both sides.
  const long inset = TreeTrunc(((square.top - square.bottom) - kGlyphSize * d) * 0.5);
  RECT G{square.left, square.top - inset, square.right, square.bottom + inset};
  IPlotDoc* doc = pass.table.GetPlotDoc();
  long crossWidth = 0;
  long traceID = 0;
  long curveID = 0;
  long subID = 0;
  // Every item of the tree is a curve of the plot; the document maps each to its trace.
  if (KX_ASSERT_TEXT(
          doc && doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, item.m_id),
          "0")) {
    const IPlotOwner* owner = doc->GetPlotOwner();
    if (owner && owner->IsTraceInError(traceID)) {
      pass.Color(kErrorCrossRed);
      pass.LineWidth(2);
      const long x0 = TreeTrunc(G.left + 2 * d);
      const long y0 = TreeTrunc(G.top - 2 * d);
      const long side = TreeTrunc(std::min(G.right - G.left, G.top - G.bottom) - 4 * d);
      pass.Line(x0, y0, x0 + side, y0 - side);
      pass.Line(x0, y0 - side, x0 + side, y0);
      crossWidth = TreeTrunc(kGlyphSize * d);
      // Moves the square past the cross, so the kind glyph stands beside it.
      G.left += crossWidth;
      G.right += crossWidth;
    }
  }
  const DigitalHeirarchyMgr* hierarchy = doc ? doc->GetDigitalMgr() : nullptr;
  bool pulse = hierarchy && hierarchy->IsDigitalRecord(item.m_id);
  // Curves not known as digital records are judged by their y column: integer, character and
  // enumeration values get the pulse too. A missing curve or column gives the flat line.
  if (!pulse) {
    const ICurveDataSource* curve = CurveOf(pass.table, item.m_id);
    const Column* y = curve ? curve->GetYColumn() : nullptr;
    const val::ParameterType kind = y ? y->GetParameterType() : val::kUnknownParam;
    pulse = kind == val::kIntParam || kind == val::kCharParam || kind == val::kEnumParam;
  }
  pass.Color(kKindGlyphGreen);
  // Back from the cross's width of 2, also for the connectors of the following lines, which set no
  // width themselves.
  pass.LineWidth(1);
  const double e = d;
  if (pulse) {
    const double low = G.bottom + 2 * e;
    const double high = G.top - 2 * e;
    pass.Line(G.left, low, G.left + 4 * e, low);
    pass.Line(G.left + 4 * e, low, G.left + 4 * e, high);
    pass.Line(G.left + 4 * e, high, G.left + 8 * e, high);
    pass.Line(G.left + 8 * e, high, G.left + 8 * e, low);
    pass.Line(G.left + 8 * e, low, G.right, low);
  } else {
    pass.Line(G.left + e, G.bottom + 6 * e, G.right - e, G.bottom + 6 * e);
  }
  const long kindWidth = TreeTrunc(kGlyphSize * e);
  return TreeTrunc(2 * d + crossWidth + kindWidth);
}

// The name may run to the right edge of the area within the margins. The rectangle stored for the
// probe is the one the font reports as drawn, not the whole line.
void CTableTreeCell::DrawName(Pass& pass, const CTableTreeItem& item, long left, long top,
                              long bottom) {
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, pass.font, IsItemSelected(item.m_id, pass.table), true, false);
  const VKIFont font(lf, pass.device, true);
  pass.Color(kTreeTextBlack);
  RECT drawn{};
  font.Draw(item.m_name, RECT{left, top, pass.area.right, bottom}, 0.0f, VKIFont::kAlignVCenter,
            VKIFont::kAlignLeft, pass.df, static_cast<float>(pass.s), &drawn);
  m_nameRects[item.m_id] = drawn;
}
