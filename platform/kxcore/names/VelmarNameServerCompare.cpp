/*
 * Walks both names in parallel, one run of digits or other characters at a time, and answers at
 * the first run that differs. Digit runs are compared as text, so their length is not limited by
 * an integer type.
 */
#include "kxcore/names/VelmarNameServerCompare.h"

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

int VelmarNameServerCompare::Compare(const AString& a, const AString& b) {
  const std::wstring& x = a.str();
  const std::wstring& y = b.str();
  std::size_t i = 0, j = 0;
  while (i < x.size() && j < y.size()) {
    if (IsDigit(x[i]) && IsDigit(y[j])) {
      std::size_t ei = i, ej = j;
      while (ei < x.size() && IsDigit(x[ei])) ++ei;
      while (ej < y.size() && IsDigit(y[ej])) ++ej;
      // Stops one short of the end, so "000" still compares as "0".
      std::size_t si = i, sj = j;  // skip leading zeros
      while (si + 1 < ei && x[si] == L'0') ++si;
      while (sj + 1 < ej && y[sj] == L'0') ++sj;
      // Without leading zeros the longer run is the larger number: "2" against "10" is one digit
      // against two, so -1.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      int c = x.compare(si, ei - si, y, sj, ej - sj);
      if (c != 0) return Sign(c);
      i = ei;
      j = ej;
      continue;
    }
    // If just one side is at a digit, its run here is empty and sorts before the other's text.
    std::size_t ei = i, ej = j;
    while (ei < x.size() && !IsDigit(x[ei])) ++ei;
    while (ej < y.size() && !IsDigit(y[ej])) ++ej;
    int c = AString(x.substr(i, ei - i)).CompareNoCase(AString(y.substr(j, ej - j)));
    if (c != 0) return Sign(c);
    i = ei;
    j = ej;
  }
  if (i < x.size() || j < y.size()) return i < x.size() ? 1 : -1;
  return Sign(a.Compare(b));
}
