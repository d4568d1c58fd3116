// CString, CRect and CPoint as the module uses them.
#include <gtest/gtest.h>

#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"

namespace {

// Checks the string, rectangle and point classes by value, with no window or fixture. Strings hold
// UTF-8 bytes, so the expected texts are spelled as byte escapes and wide text is converted on the
// way in and out.
TEST(CStringTest, EditingSearchingAndFormatting) {
  CString s("  Marker Table  ");
  s.Trim();
  EXPECT_EQ(s, "Marker Table");
  EXPECT_EQ(s.CompareNoCase("MARKER table"), 0);
  EXPECT_LT(s.CompareNoCase("marker tablf"), 0);
  EXPECT_EQ(s.Find("Table"), 7);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.Left(6), "Marker");
  EXPECT_EQ(s.Mid(7), "Table");
  // A start past the end or a count that is too large is clamped rather than treated as an error.
  EXPECT_EQ(s.Mid(20), "");
  EXPECT_EQ(s.Right(99), "Marker Table");
  // Returns the number of replacements. The inserted "aa" is not searched again, or this would
  // never end.
  EXPECT_EQ(s.Replace("a", "aa"), 2);
  EXPECT_EQ(s, "Maarker Taable");

  CString f;
  f.Format("%s%d %.3g", "m", 12, 0.5);
  EXPECT_EQ(f, "m12 0.5");
  f.AppendFormat("|%5s|", "x");
  EXPECT_EQ(f, "m12 0.5|    x|");
  // Same formatter as the wide strings: C locale and two-digit exponents, wide text by %ls.
  f.Format("%e|%c|%ls|%%", 12345.678, 'q', L"\u00b0");
  EXPECT_EQ(f, "1.234568e+04|q|\xc2\xb0|%");

  // The format's own text is UTF-8, around and between conversions.
  f.Format(
      "%d \xc2\xb0"
      "C",
      5);
  EXPECT_EQ(f,
            "5 \xc2\xb0"
            "C");
  f.Format("\xce\xa9=%s \xe2\x86\x92 %.1f\xe2\x80\xaf%%", "\xc3\x9f", 2.5);
  EXPECT_EQ(f, "\xce\xa9=\xc3\x9f \xe2\x86\x92 2.5\xe2\x80\xaf%");
  f.AppendFormat(" \xf0\x9f\x98\x80");
  EXPECT_EQ(f, "\xce\xa9=\xc3\x9f \xe2\x86\x92 2.5\xe2\x80\xaf% \xf0\x9f\x98\x80");

  int pos = 0;
  CString csv("a,,b,c");
  std::vector<std::string> parts;
  // Tokenize moves pos forward and makes it negative once no token is left. Empty fields are
  // skipped, so "a,,b,c" gives three parts.
  for (CString t = csv.Tokenize(",", pos); pos >= 0; t = csv.Tokenize(",", pos))
    parts.push_back(t.str());
  EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", "c"}));

  // Wide text round-trips through UTF-8.
  const CString wide(L"\u00b0C \u03a9");
  EXPECT_EQ(wide.str(),
            "\xc2\xb0"
            "C \xce\xa9");
  EXPECT_EQ(wide.ToWide(), std::wstring(L"\u00b0C \u03a9"));

  CString buf;
  char* p = buf.GetBuffer(16);
  std::snprintf(p, 16, "%s", "abc");
  // Sets the length again from the terminating zero, 3 here, after the direct write into the
  // buffer.
  buf.ReleaseBuffer();
  EXPECT_EQ(buf.GetLength(), 3);
}

TEST(CRectTest, OperationsKeepTheWindowsRules) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(110, 20)));
  CRect n(50, 50, 0, 0);
  // A rectangle with right below left counts as empty until it is normalised.
  EXPECT_TRUE(n.IsRectEmpty());
  n.NormalizeRect();
  EXPECT_EQ(n, CRect(0, 0, 50, 50));
  EXPECT_EQ(r & n, CRect(10, 20, 50, 50));
  EXPECT_EQ(r | n, CRect(0, 0, 110, 70));
  r.DeflateRect(5, 5);
  EXPECT_EQ(r, CRect(15, 25, 105, 65));
  r.OffsetRect(CPoint(-15, -25));
  EXPECT_EQ(r.TopLeft(), CPoint(0, 0));
  EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
  // Both halves of the packed value are read as signed 16-bit numbers, so -5 survives.
  EXPECT_EQ(CPoint(MAKELPARAM(-5, 300)), CPoint(-5, 300));
}

}  // namespace
