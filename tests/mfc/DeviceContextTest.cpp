// Device contexts: the deterministic text metric, handles for the Win32 functions, pixels and
// the drawing log.
#include "MfcFixture.h"

namespace {

using DeviceContextTest = MfcTest;

TEST_F(DeviceContextTest, DesktopDcReportsTheScreen) {
  HWND desk = GetDesktopWindow();
  HDC dc = GetDC(desk);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(-MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72), -12);
  EXPECT_EQ(ReleaseDC(desk, dc), 1);
  EXPECT_EQ(ReleaseDC(desk, dc), 0);  // already given back
}

TEST_F(DeviceContextTest, TextIsMeasuredWithTheSelectedFontAndWrapped) {
  CWnd w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, "w", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  CClientDC dc(&w);
  LOGFONTA lf{};
  lf.lfHeight = -20;
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(dc.GetTextExtent("abcd"), CSize(40, 20));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetricsA(dc.m_hDC, &tm));
  EXPECT_EQ(tm.tmHeight, 20);

  // Format 1040 (calculate, word-break): three words of 30 pixels in a 70 pixel box.
  RECT r{0, 0, 70, 0};
  EXPECT_EQ(DrawTextW(dc.m_hDC, L"abc def ghi", -1, &r, DT_CALCRECT | DT_WORDBREAK), 40);
  EXPECT_EQ(r.right, 70);
  EXPECT_EQ(r.bottom, 40);
  EXPECT_TRUE(dc.GetCallLog().empty());  // measuring draws nothing

  // A null handle has no metrics.
  RECT none{0, 0, 70, 0};
  EXPECT_EQ(DrawTextW(nullptr, L"abc", -1, &none, DT_CALCRECT), 0);
  EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
  dc.SelectObject(old);
  w.DestroyWindow();
}

TEST_F(DeviceContextTest, MemoryDcReadsAndWritesTheSelectedBitmap) {
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 12, 12));
  EXPECT_EQ(bmp.GetBitmapDimension(), CSize(12, 12));
  mem.SelectObject(&bmp);
  EXPECT_EQ(mem.SetPixel(3, 4, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(mem.GetPixel(3, 4), RGB(255, 0, 0));
  EXPECT_EQ(mem.GetPixel(12, 0), CLR_INVALID);

  // Save and restore bring back the pen and the raster operation.
  CPen pen(PS_SOLID, 2, 0);
  const int saved = mem.SaveDC();
  mem.SelectObject(&pen);
  mem.SetROP2(R2_NOT);
  const POINT pts[] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}};
  mem.Polyline(pts, 5);
  mem.RestoreDC(saved);
  EXPECT_EQ(mem.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(mem.GetCurrentPen(), nullptr);
  ASSERT_EQ(mem.GetCallLog().size(), 1u);
  EXPECT_EQ(mem.GetCallLog()[0], "Polyline 0,0 5,0 5,5 0,5 0,0");
}

TEST_F(DeviceContextTest, ViewPrintsEveryPageInRange) {
  class Pages : public CView {
   public:
    std::vector<UINT> printed;
    void OnDraw(CDC*) override {}
    void OnBeginPrinting(CDC*, CPrintInfo* info) override { info->SetMaxPage(3); }
    void OnPrint(CDC*, CPrintInfo* info) override { printed.push_back(info->m_nCurPage); }
  };
  Pages view;  // never created as a window, so not deleted by one
  CDC printer;
  printer.CreateDC(nullptr, nullptr, nullptr, nullptr);
  CPrintInfo info;
  EXPECT_EQ(info.GetToPage(), 0xFFFFu);
  EXPECT_EQ(view.PrintTo(&printer, &info), 3);
  EXPECT_EQ(view.printed, (std::vector<UINT>{1, 2, 3}));
  EXPECT_TRUE(printer.IsPrinting());
}

}  // namespace
