/*
 * Gives the module its own tracker by forwarding the geometry, drawing and tracking to
 * RectTrackerCore, which is handed the instance and reaches its protected members as a friend.
 * What this class adds is the cancelled flag and the shared resources. Construct creates those
 * resources if needed before it sets up the instance. The three track methods clear the flag and
 * pass its address to the core, so a caller reads m_bCancelled after the call returns.
 */
#include "interaction/CRectTracker2.h"

#include <array>

#include "mfc/gdi/CBitmap.h"
#include "mfc/gdi/CBrush.h"
#include "mfc/gdi/CPen.h"
#include "win32/WinGdi.h"
#include "win32/WinInput.h"
#include "win32/WinSystem.h"

namespace {

using TrackerCore = RectTrackerCore<CRectTracker2>;

// What every tracker of the module draws and shows with.
struct TrackerResources {
  TrackerResources() {
    // An 8 x 8 diagonal hatch: rows 0x1111, 0x2222, 0x4444, 0x8888, twice.
    const WORD rows[8] = {0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444, 0x8888};
    // A row of a 1-bit bitmap fills a whole WORD, but 8 pixels use just its first byte: 0x11 is
    // 00010001 and 0x22 is 00100010, so the set bits step one place per row and the pattern
    // repeats after four rows.
    hatchBitmap.CreateBitmap(8, 8, 1, 1, rows);
    hatchBrush.CreatePatternBrush(&hatchBitmap);
    dottedPen.CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    // The order is that of the hit codes: 0 to 3 are the corners, 4 to 7 the edges from the top
    // clockwise. Code 5, the right edge, therefore gets IDC_SIZEWE. Reordering the list would show
    // wrong arrows.
    const LPCSTR ids[10] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                            IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL,  IDC_SIZEALL};
    for (int i = 0; i < 10; ++i) cursors[static_cast<std::size_t>(i)] = LoadCursor(nullptr, ids[i]);
    // Falls back to 4 when the profile has no such entry. It is read once, so a later change does
    // not reach this process.
    handleSize = static_cast<int>(GetProfileInt("windows", "oleinplaceborderwidth", 4));
  }
  CBitmap hatchBitmap;
  CBrush hatchBrush;
  CPen dottedPen;
  std::array<HCURSOR, 10> cursors{};
  int handleSize = 4;
};

// Made on first use, released at exit.
TrackerResources& Resources() {
  static TrackerResources resources;
  return resources;
}

}  // namespace

CRectTracker2::CRectTracker2() { Construct(); }

CRectTracker2::CRectTracker2(const RECT* rect, UINT style) {
  // Runs before the arguments are stored, so that the defaults it sets cannot overwrite them.
  Construct();
  if (rect) m_rect = *rect;
  m_nStyle = style;
}

void CRectTracker2::Construct() {
  Resources();
  TrackerCore::Construct(*this);
  m_bCancelled = false;
}

const CBrush& CRectTracker2::GetHatchBrush() { return Resources().hatchBrush; }

const CPen& CRectTracker2::GetDottedPen() { return Resources().dottedPen; }

HCURSOR CRectTracker2::GetTrackerCursor(int index) {
  // An index outside 0 to 9 gives null instead of reading past the array.
  return index >= 0 && index < 10 ? Resources().cursors[static_cast<std::size_t>(index)] : nullptr;
}

int CRectTracker2::GetSharedHandleSize() { return Resources().handleSize; }

int CRectTracker2::GetHandleSize(const RECT* rect) const {
  return TrackerCore::GetHandleSize(*this, rect);
}

UINT CRectTracker2::GetHandleMask() const { return TrackerCore::GetHandleMask(*this); }

void CRectTracker2::GetTrueRect(RECT* out) const { TrackerCore::GetTrueRect(*this, out); }

int CRectTracker2::NormalizeHit(int handle) const {
  return TrackerCore::NormalizeHit(*this, handle);
}

void CRectTracker2::GetHandleRect(int handle, CRect* out) const {
  TrackerCore::GetHandleRect(*this, handle, out);
}

int CRectTracker2::HitTestHandles(CPoint point) const {
  return TrackerCore::HitTestHandles(*this, point);
}

int CRectTracker2::HitTest(CPoint point) const { return TrackerCore::HitTest(*this, point); }

BOOL CRectTracker2::SetCursor(CWnd* wnd, UINT hitTest) const {
  return TrackerCore::SetCursor(*this, wnd, hitTest);
}

void CRectTracker2::GetModifyPointers(int handle, long** px, long** py, long* x, long* y) {
  TrackerCore::GetModifyPointers(*this, handle, px, py, x, y);
}

// The rectangle argument is not used: the core gets the tracker and the handle alone.
void CRectTracker2::AdjustRect(int handle, RECT*) { TrackerCore::AdjustRect(*this, handle); }

void CRectTracker2::OnChangedRect(const CRect&) {}

void CRectTracker2::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  TrackerCore::DrawTrackerRect(*this, rect, clipTo, dc, wnd);
}

void CRectTracker2::Draw(CDC* dc) const { TrackerCore::Draw(*this, dc); }

BOOL CRectTracker2::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  // Cleared for each track, so that an earlier cancelled one is not mistaken for this one.
  m_bCancelled = false;
  return TrackerCore::Track(*this, wnd, point, allowInvert, clipTo, &m_bCancelled);
}

BOOL CRectTracker2::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_bCancelled = false;
  return TrackerCore::TrackRubberBand(*this, wnd, point, allowInvert, &m_bCancelled);
}

BOOL CRectTracker2::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo) {
  m_bCancelled = false;
  return TrackerCore::TrackHandle(*this, handle, wnd, point, clipTo, &m_bCancelled);
}
