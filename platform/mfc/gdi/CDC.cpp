/*
 * Keeps a device context in memory: selection and state setters store a value and answer the old
 * one, drawing shapes, text or copies appends a line to the log, and measuring works from a fixed
 * cell size. Live objects are kept in one shared set, from which FromHandle finds the object for a
 * handle. Pixels change only when a bitmap with data is selected, in SetPixel, an R2_NOT Polyline
 * or a SRCCOPY BitBlt. Measuring needs a handle, so UseOwnHandle, CreateCompatibleDC, CreateDC or
 * Attach has to come first.
 */
#include "mfc/gdi/CDC.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "mfc/gdi/CBitmap.h"
#include "mfc/gdi/CBrush.h"
#include "mfc/gdi/CFont.h"
#include "mfc/gdi/CPen.h"
#include "win32/WinSystem.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {
// A function-local static is built on first use, so a CDC made during static initialisation in
// another source file finds the set ready.
std::set<CDC*>& LiveDCs() {
  static std::set<CDC*> dcs;
  return dcs;
}
std::string Num(long v) { return std::to_string(v); }

// " x,y", appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + std::string.
void AppendPoint(std::string& line, const POINT& p) {
  line += ' ';
  line += Num(p.x);
  line += ',';
  line += Num(p.y);
}
}  // namespace

CDC::CDC() { LiveDCs().insert(this); }

CDC::~CDC() {
  DeleteDC();
  LiveDCs().erase(this);
}

CDC* CDC::FromHandle(HDC dc) {
  for (CDC* d : LiveDCs())
    if (d->m_hDC == dc && dc) return d;
  return nullptr;
}

void CDC::UseOwnHandle() {
  // The object's address serves as the handle: non-null, and different from that of another live
  // CDC that owns its handle.
  m_hDC = reinterpret_cast<HDC>(this);
  m_hAttribDC = m_hDC;
  m_ownsHandle = true;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  UseOwnHandle();
  if (dc) m_bPrinting = dc->m_bPrinting;
  return TRUE;
}

BOOL CDC::CreateDC(const char*, const char*, const char*, const void*) {
  return CreateCompatibleDC(nullptr);
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // The address may be reused by a later CDC, which would otherwise inherit the device values set
  // for this handle. An attached handle is not owned, so its values stay.
  if (m_ownsHandle) ForgetDeviceCapsForDC(m_hDC);
  m_hDC = m_hAttribDC = nullptr;
  m_ownsHandle = false;
  return TRUE;
}

BOOL CDC::Attach(HDC dc) {
  if (m_hDC || !dc) return FALSE;
  m_hDC = m_hAttribDC = dc;
  m_ownsHandle = false;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  m_ownsHandle = false;
  return h;
}

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

// Only the pointer is stored, here and in the other overloads, so a selected object must live
// until it is deselected or the DC is no longer used.
CFont* CDC::SelectObject(CFont* font) {
  CFont* prev = m_pFont;
  m_pFont = font;
  return prev;
}

CPen* CDC::SelectObject(CPen* pen) {
  CPen* prev = m_pPen;
  m_pPen = pen;
  return prev;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* prev = m_pBrush;
  m_pBrush = brush;
  return prev;
}

CBitmap* CDC::SelectObject(CBitmap* bmp) {
  CBitmap* prev = m_pBitmap;
  m_pBitmap = bmp;
  return prev;
}

int CDC::SaveDC() {
  m_saved.push_back(
      {m_pFont, m_pPen, m_pBrush, m_pBitmap, m_textColor, m_bkColor, m_bkMode, m_rop2});
  // The answer is the new depth, counted from 1, which RestoreDC takes as its argument.
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
  if (m_saved.empty()) return FALSE;
  // With three states saved, a negative argument becomes 3 and restores the latest; 2 restores the
  // second and drops the third as well, leaving one.
  const std::size_t target = saved < 0 ? m_saved.size() : static_cast<std::size_t>(saved);
  if (target == 0 || target > m_saved.size()) return FALSE;
  const Saved s = m_saved[target - 1];
  m_saved.resize(target - 1);
  m_pFont = s.font;
  m_pPen = s.pen;
  m_pBrush = s.brush;
  m_pBitmap = s.bitmap;
  m_textColor = s.text;
  m_bkColor = s.bk;
  m_bkMode = s.bkMode;
  m_rop2 = s.rop2;
  return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(m_textColor, c); }

COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(m_bkColor, c); }

int CDC::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }

int CDC::SetROP2(int mode) { return std::exchange(m_rop2, mode); }

UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_textAlign, flags); }

CPoint CDC::MoveTo(int x, int y) {
  const CPoint prev = m_pos;
  m_pos = CPoint(x, y);
  Log("MoveTo " + Num(x) + " " + Num(y));
  return prev;
}

BOOL CDC::LineTo(int x, int y) {
  m_pos = CPoint(x, y);
  Log("LineTo " + Num(x) + " " + Num(y));
  return TRUE;
}

BOOL CDC::Polyline(const POINT* pts, int count) {
  if (!pts || count < 2) return FALSE;
  std::string line = "Polyline";
  for (int i = 0; i < count; ++i) AppendPoint(line, pts[i]);
  Log(line);
  // With R2_NOT on a selected bitmap every pixel of the line is inverted once, so drawing the
  // same line twice leaves the image as it was.
  BitmapData* d = m_pBitmap ? m_pBitmap->GetData() : nullptr;
  if (d && m_rop2 == R2_NOT) {
    // A set holds each pixel once: a corner shared by two segments, or a crossing, would otherwise
    // be inverted twice and end up unchanged.
    std::set<std::pair<int, int>> pixels;
    for (int i = 1; i < count; ++i) {
      int x = pts[i - 1].x;
      int y = pts[i - 1].y;
      const int dx = std::abs(pts[i].x - x);
      const int dy = -std::abs(pts[i].y - y);
      const int sx = x < pts[i].x ? 1 : -1;
      const int sy = y < pts[i].y ? 1 : -1;
      // Bresenham's line walk, with dy kept negative. From (0,0) to (2,1), dx is 2, dy is -1 and
      // err starts at 1, which steps both axes to (1,1); err is then 2, so only x steps, reaching
      // (2,1).
      int err = dx + dy;
      for (;;) {
        pixels.emplace(x, y);
        if (x == pts[i].x && y == pts[i].y) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
      }
    }
    for (const auto& [x, y] : pixels) {
      if (x < 0 || y < 0 || x >= d->width || y >= d->height) continue;
      COLORREF& p = d->pixels[static_cast<std::size_t>(y * d->width + x)];
      // The mask keeps the top byte clear, so the result stays a plain colour: 0x0000FF becomes
      // 0xFFFF00, and a second pass gives 0x0000FF back.
      p = ~p & 0xFFFFFF;
    }
  }
  return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int count) {
  if (!pts || count < 2) return FALSE;
  std::string line = "Polygon";
  for (int i = 0; i < count; ++i) AppendPoint(line, pts[i]);
  Log(line);
  return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
  Log("Rectangle " + Num(l) + " " + Num(t) + " " + Num(r) + " " + Num(b));
  return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
  Log("Ellipse " + Num(l) + " " + Num(t) + " " + Num(r) + " " + Num(b));
  return TRUE;
}

void CDC::FillSolidRect(const RECT* r, COLORREF c) {
  if (!r) return;
  m_bkColor = c;  // as the framework's does
  Log("FillSolidRect " + Num(r->left) + " " + Num(r->top) + " " + Num(r->right) + " " +
      Num(r->bottom) + " " + Num(c));
}

void CDC::FillRect(const RECT* r, CBrush* brush) {
  if (!r) return;
  Log("FillRect " + Num(r->left) + " " + Num(r->top) + " " + Num(r->right) + " " + Num(r->bottom) +
      " " + Num(brush ? static_cast<long>(brush->m_color) : 0));
}

BOOL CDC::InvertRect(const RECT* r) {
  if (!r) return FALSE;
  Log("InvertRect " + Num(r->left) + " " + Num(r->top) + " " + Num(r->right) + " " +
      Num(r->bottom));
  return TRUE;
}

void CDC::DrawFocusRect(const RECT* r) {
  if (r)
    Log("DrawFocusRect " + Num(r->left) + " " + Num(r->top) + " " + Num(r->right) + " " +
        Num(r->bottom));
}

void CDC::DrawDragRect(const RECT* r, SIZE size, const RECT* last, SIZE lastSize) {
  if (!r) return;
  std::string line = "DrawDragRect " + Num(r->left) + " " + Num(r->top) + " " + Num(r->right) +
                     " " + Num(r->bottom) + " " + Num(size.cx);
  if (last && lastSize.cx > 0)
    line += " erase " + Num(last->left) + " " + Num(last->top) + " " + Num(last->right) + " " +
            Num(last->bottom);
  Log(line);
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop) {
  Log("BitBlt " + Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h) + " " + Num(sx) + " " +
      Num(sy) + " " + Num(static_cast<long>(rop)));
  // Copies pixels between selected bitmaps when both sides have one.
  BitmapData* dst = m_pBitmap ? m_pBitmap->GetData() : nullptr;
  BitmapData* from = src && src->m_pBitmap ? src->m_pBitmap->GetData() : nullptr;
  // Other raster operations, or a side without a bitmap, are logged only and still answer TRUE.
  if (!dst || !from || rop != SRCCOPY) return TRUE;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int fx = sx + i, fy = sy + j, tx = x + i, ty = y + j;
      // Source and target are clipped separately, pixel by pixel; a pixel outside either bitmap
      // leaves the target as it was.
      if (fx < 0 || fy < 0 || fx >= from->width || fy >= from->height) continue;
      if (tx < 0 || ty < 0 || tx >= dst->width || ty >= dst->height) continue;
      dst->pixels[static_cast<std::size_t>(ty * dst->width + tx)] =
          from->pixels[static_cast<std::size_t>(fy * from->width + fx)];
    }
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
  BitmapData* d = m_pBitmap ? m_pBitmap->GetData() : nullptr;
  if (!d || x < 0 || y < 0 || x >= d->width || y >= d->height) return CLR_INVALID;
  // Only the low 24 bits are stored, so a pixel set here cannot read back as CLR_INVALID.
  d->pixels[static_cast<std::size_t>(y * d->width + x)] = c & 0xFFFFFF;
  return c & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const BitmapData* d = m_pBitmap ? m_pBitmap->GetData() : nullptr;
  if (!d || x < 0 || y < 0 || x >= d->width || y >= d->height) return CLR_INVALID;
  return d->pixels[static_cast<std::size_t>(y * d->width + x)];
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  Log("TextOut " + Num(x) + " " + Num(y) + " " + text.str());
  return TRUE;
}

int CDC::CellHeight() const {
  const LOGFONTA* lf = m_pFont ? m_pFont->GetLogFontPtr() : nullptr;
  // lfHeight may be negative or positive; both signs give the same cell. Zero falls back to 16, as
  // with no font.
  const int h = lf ? std::abs(static_cast<int>(lf->lfHeight)) : 0;
  return h > 0 ? h : 16;
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtentW(text.ToWide()); }

CSize CDC::GetTextExtentW(const std::wstring& text) const {
  if (!m_hDC) return CSize();  // a null DC has no metrics
  const int h = CellHeight();
  // A font height of -13 gives an advance of 6, so three characters measure 18 by 13. The advance
  // is held at 1 or more, since a height of 1 would halve to 0.
  return CSize(static_cast<long>(text.size()) * (h / 2 > 0 ? h / 2 : 1), h);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  if (!tm || !m_hDC) return FALSE;
  const int h = CellHeight();
  *tm = TEXTMETRIC{};
  tm->tmHeight = h;
  tm->tmAscent = h - h / 4;
  tm->tmDescent = h / 4;
  tm->tmAveCharWidth = h / 2 > 0 ? h / 2 : 1;
  tm->tmMaxCharWidth = tm->tmAveCharWidth;
  const LOGFONTA* lf = m_pFont ? m_pFont->GetLogFontPtr() : nullptr;
  tm->tmWeight = lf ? lf->lfWeight : 400;
  return TRUE;
}

int CDC::DrawText(const CString& text, RECT* r, UINT format) {
  return DrawTextW(text.ToWide().c_str(), -1, r, format);
}

int CDC::DrawTextW(const wchar_t* text, int count, RECT* r, UINT format) {
  if (!text || !r || !m_hDC) return 0;
  std::wstring s =
      count < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(count));
  const int h = CellHeight();
  const int adv = h / 2 > 0 ? h / 2 : 1;
  // Lines: explicit breaks, and word wrapping to the rectangle's width with DT_WORDBREAK.
  int lines = 0;
  long widest = 0;
  const long width = r->right - r->left;
  std::size_t start = 0;
  // The test includes s.size(), so an empty text counts as one line and a trailing line break adds
  // an empty one.
  while (start <= s.size()) {
    std::size_t end = (format & DT_SINGLELINE) ? s.size() : s.find(L'\n', start);
    if (end == std::wstring::npos) end = s.size();
    std::wstring line = s.substr(start, end - start);
    if ((format & DT_WORDBREAK) && width > 0) {
      long cur = 0;
      std::size_t pos = 0;
      while (pos < line.size()) {
        std::size_t sp = line.find(L' ', pos);
        if (sp == std::wstring::npos) sp = line.size();
        const long word = static_cast<long>(sp - pos) * adv;
        const long add = (cur > 0 ? adv : 0) + word;
        // The cur > 0 test lets a word wider than the rectangle stay whole on a line of its own.
        // With an advance of 8 and a width of 60, "one two three" reaches 56 after two words; the
        // third would make 104, so it starts a second line.
        if (cur > 0 && cur + add > width) {
          ++lines;
          widest = std::max(widest, cur);
          cur = word;
        } else {
          cur += add;
        }
        pos = sp + 1;
      }
      widest = std::max(widest, cur);
      ++lines;
    } else {
      widest = std::max(widest, static_cast<long>(line.size()) * adv);
      ++lines;
    }
    if (end >= s.size()) break;
    start = end + 1;
  }
  const int height = lines * h;
  // Measuring changes only the right and bottom edges and logs nothing; drawing logs the whole
  // text once, without its wrapped lines.
  if (format & DT_CALCRECT) {
    r->right = r->left + widest;
    r->bottom = r->top + height;
  } else {
    Log("DrawText " + CString(s.c_str()).str());
  }
  return height;
}
