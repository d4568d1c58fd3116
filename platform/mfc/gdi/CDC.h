#pragma once
// A device context. The base class is headless: it keeps the selected objects, the text and
// raster state and a log of the drawing calls, measures text with a deterministic fixed-pitch
// metric, and reads and writes pixels of a selected bitmap. Devices that draw for real
// (images, printers) derive from it and override the virtual operations.
#include <string>
#include <vector>

#include "mfc/core/CObject.h"
#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "mfc/core/CString.h"
#include "win32/WinGdi.h"
#include "win32/WinTypes.h"

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class CWnd;

struct TEXTMETRICA {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
};
using TEXTMETRIC = TEXTMETRICA;

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

 public:
  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  static CDC* FromHandle(HDC dc);  // null for handles that are not a live CDC

  BOOL CreateCompatibleDC(CDC* dc);  // a memory DC (select a bitmap to draw into it)
  BOOL CreateDC(const char* driver, const char* device, const char* output, const void* init);
  BOOL DeleteDC();
  BOOL Attach(HDC dc);
  HDC Detach();

  virtual BOOL IsPrinting() const { return m_bPrinting; }
  void SetPrinting(BOOL printing) { m_bPrinting = printing; }
  // The screen's values unless set for this DC (win32/WinSystem.h).
  int GetDeviceCaps(int index) const;
  CWnd* GetWindow() const { return m_pWnd; }

  // Selection answers the previous object of that kind (null at first).
  CFont* SelectObject(CFont* font);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CBitmap* SelectObject(CBitmap* bmp);
  CFont* GetCurrentFont() const { return m_pFont; }
  CPen* GetCurrentPen() const { return m_pPen; }
  CBrush* GetCurrentBrush() const { return m_pBrush; }
  CBitmap* GetCurrentBitmap() const { return m_pBitmap; }
  int SaveDC();
  BOOL RestoreDC(int saved);  // -1: the last saved

  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const { return m_bkColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_bkMode; }
  int SetROP2(int mode);
  int GetROP2() const { return m_rop2; }
  UINT SetTextAlign(UINT flags);

  // Drawing (logged; pixels are touched only by SetPixel and the image back ends).
  virtual CPoint MoveTo(int x, int y);
  virtual BOOL LineTo(int x, int y);
  virtual BOOL Polyline(const POINT* pts, int count);
  virtual BOOL Polygon(const POINT* pts, int count);
  virtual BOOL Rectangle(int l, int t, int r, int b);
  BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  virtual BOOL Ellipse(int l, int t, int r, int b);
  virtual void FillSolidRect(const RECT* r, COLORREF c);
  virtual void FillRect(const RECT* r, CBrush* brush);
  virtual BOOL InvertRect(const RECT* r);
  virtual void DrawFocusRect(const RECT* r);
  // The XOR frame of a tracker: erases the last frame and draws the new one.
  virtual void DrawDragRect(const RECT* r, SIZE size, const RECT* last, SIZE lastSize);
  virtual BOOL BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop);
  virtual COLORREF SetPixel(int x, int y, COLORREF c);  // answers c, or -1 outside the bitmap
  virtual COLORREF GetPixel(int x, int y) const;        // CLR_INVALID outside the bitmap
  virtual BOOL TextOut(int x, int y, const CString& text);
  // Measures (DT_CALCRECT: sets the rectangle's right and bottom) or draws; answers the height.
  virtual int DrawText(const CString& text, RECT* r, UINT format);
  virtual int DrawTextW(const wchar_t* text, int count, RECT* r, UINT format);

  // Text measuring with the selected font.
  virtual CSize GetTextExtent(const CString& text) const;
  virtual CSize GetTextExtentW(const std::wstring& text) const;
  virtual BOOL GetTextMetrics(TEXTMETRIC* tm) const;

  // The calls made, one line each (e.g. "LineTo 10 20"), for tests.
  const std::vector<std::string>& GetCallLog() const { return m_log; }
  void ClearCallLog() { m_log.clear(); }

 protected:
  void Log(std::string line) { m_log.push_back(std::move(line)); }
  // The fixed-pitch metric: cell height |lfHeight| (16 without a font), advance height / 2.
  int CellHeight() const;
  // Gives the DC a handle of its own (window and screen DCs).
  void UseOwnHandle();

  BOOL m_bPrinting = FALSE;
  CWnd* m_pWnd = nullptr;
  friend class CWnd;

 private:
  struct Saved {
    CFont* font;
    CPen* pen;
    CBrush* brush;
    CBitmap* bitmap;
    COLORREF text;
    COLORREF bk;
    int bkMode;
    int rop2;
  };
  CFont* m_pFont = nullptr;
  CPen* m_pPen = nullptr;
  CBrush* m_pBrush = nullptr;
  CBitmap* m_pBitmap = nullptr;
  COLORREF m_textColor = 0;
  COLORREF m_bkColor = 0xFFFFFF;
  int m_bkMode = OPAQUE;
  int m_rop2 = R2_COPYPEN;
  UINT m_textAlign = 0;
  CPoint m_pos;
  std::vector<Saved> m_saved;
  std::vector<std::string> m_log;
  bool m_ownsHandle = false;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCINVERT = 0x00660046;
