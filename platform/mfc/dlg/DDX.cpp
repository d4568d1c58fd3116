/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate: true reads the controls, false fills them. The DDX functions look up the
 * control by id and work on its window text or its m_ctl state. The DDV functions check a value
 * already read and do nothing while controls are being filled. Bad input goes through Refuse,
 * which shows a message and ends the exchange, so a number that fails to parse never reaches its
 * variable.
 */
#include "mfc/dlg/DDX.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "mfc/dlg/CDataExchange.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinSystem.h"

namespace {

CWnd* Ctrl(CDataExchange* dx, int id, bool edit) {
  HWND h = edit ? dx->PrepareEditCtrl(id) : dx->PrepareCtrl(id);
  return CWnd::FromHandle(h);
}

std::string TextOf(CWnd* c) {
  CString s;
  c->GetWindowText(s);
  return s.str();
}

// Only spaces and tabs at the ends go: "  12 " gives b = 2, e = 3 and so "12". Text of blanks
// alone becomes empty.
std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// dx->Fail() must not return, because callers go on to store the value right after calling this.
[[noreturn]] void Refuse(CDataExchange* dx, const std::string& message) {
  AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
  dx->Fail();
}

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value) {
  CWnd* c = Ctrl(dx, id, true);
  if (!dx->m_bSaveAndValidate) {
    c->SetWindowText(std::to_string(value).c_str());
    return;
  }
  const std::string s = Trimmed(TextOf(c));
  std::string_view v = s;
  // std::from_chars takes no leading plus, so "+5" is cut to "5" first.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  T out{};
  const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole text must be used up, so "12abc" is refused. A number too big for T is refused too,
  // such as 40000 for a 16-bit short, and so is "-1" for a UINT.
  if (v.empty() || ec != std::errc() || p != v.data() + v.size())
    Refuse(dx, "Please enter an integer.");
  value = out;
}

template <class T>
void ExchangeFloat(CDataExchange* dx, int id, T& value, int digits) {
  CWnd* c = Ctrl(dx, id, true);
  if (!dx->m_bSaveAndValidate) {
    char buf[64];
    // The digits hide binary rounding: a float 0.1 widened to double would show a tail past the
    // sixth digit, but prints as "0.1".
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    c->SetWindowText(buf);
    return;
  }
  const std::string s = Trimmed(TextOf(c));
  std::string_view v = s;
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double out = 0;
  const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // std::from_chars accepts "inf" and "nan", so isfinite has to turn them away. Parsing is done in
  // double, so a float also needs a range check: 1e39 fits a double but not a float.
  if (v.empty() || ec != std::errc() || p != v.data() + v.size() || !std::isfinite(out) ||
      (sizeof(T) < sizeof(double) &&
       (out > std::numeric_limits<T>::max() || out < -std::numeric_limits<T>::max())))
    Refuse(dx, "Please enter a number.");
  value = static_cast<T>(out);
}

template <class T>
void CheckRange(CDataExchange* dx, T value, T minVal, T maxVal, bool integer) {
  // Both bounds are allowed values.
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  std::string lo, hi;
  // The limits print with the same digits that DDX_Text uses for the type, so they look like the
  // values in the edit control.
  if constexpr (std::is_floating_point_v<T>) {
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%.*g", std::is_same_v<T, float> ? 6 : 15,
                  static_cast<double>(minVal));
    std::snprintf(b, sizeof b, "%.*g", std::is_same_v<T, float> ? 6 : 15,
                  static_cast<double>(maxVal));
    lo = a;
    hi = b;
  } else {
    lo = std::to_string(minVal);
    hi = std::to_string(maxVal);
  }
  Refuse(dx, std::string(integer ? "Please enter an integer between "
                                 : "Please enter a number between ") +
                 lo + " and " + hi + ".");
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  CWnd* c = Ctrl(dx, id, true);
  if (dx->m_bSaveAndValidate)
    c->GetWindowText(value);
  else
    c->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInteger(dx, id, value); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value); }
void DDX_Text(CDataExchange* dx, int id, short& value) { ExchangeInteger(dx, id, value); }
void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeFloat(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { ExchangeFloat(dx, id, value, 6); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  CWnd* c = Ctrl(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = c->m_ctl.check;
  } else {
    // Only the states 0, 1 and 2 are taken over; a value such as 5 unchecks the box.
    c->m_ctl.check = (value >= 0 && value <= 2) ? value : 0;
  }
}

// The id names the first button of a group, and value is the zero-based place of the checked one.
// With three buttons, value 1 sets them to 0, 1, 0, and reading them back gives 1. Value -1 stands
// for none checked.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  CWnd* first = Ctrl(dx, id, false);
  const auto kids = dx->m_pDlgWnd->GetChildren();
  std::size_t i = 0;
  while (i < kids.size() && kids[i] != first) ++i;
  if (dx->m_bSaveAndValidate) value = -1;
  // The group runs over the following siblings and ends at the first child that is not a radio
  // button. The first one is taken without that test. If it is not among the children, the loop
  // does not run and a read gives -1.
  for (int n = 0; i < kids.size() && (n == 0 || kids[i]->m_ctl.kind == "RADIO"); ++i, ++n) {
    if (dx->m_bSaveAndValidate) {
      if (kids[i]->m_ctl.check) value = n;
    } else {
      kids[i]->m_ctl.check = n == value ? 1 : 0;
    }
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  CWnd* c = Ctrl(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    index = c->m_ctl.curSel;
  } else {
    // An index outside the list clears the selection.
    c->m_ctl.curSel = (index >= 0 && index < static_cast<int>(c->m_ctl.items.size())) ? index : -1;
  }
}

namespace {
// Searches from the top and ignores case in both modes. An empty text would match the first item
// as a prefix, so callers rule it out beforehand.
int FindItem(const CWnd* c, const CString& text, bool exact) {
  for (std::size_t i = 0; i < c->m_ctl.items.size(); ++i) {
    const CString item(c->m_ctl.items[i]);
    if (exact ? item.CompareNoCase(text) == 0
              : item.Left(text.GetLength()).CompareNoCase(text) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

void ExchangeCBString(CDataExchange* dx, int id, CString& value, bool exact) {
  CWnd* c = Ctrl(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    // A selected item wins over the window text, which is used only when nothing is selected.
    const int sel = c->m_ctl.curSel;
    if (sel >= 0 && sel < static_cast<int>(c->m_ctl.items.size()))
      value = c->m_ctl.items[static_cast<std::size_t>(sel)];
    else
      c->GetWindowText(value);
    return;
  }
  // With the item "Red", a value of "re" selects it by prefix and shows "Red" in full. If nothing
  // matches, the value itself is shown and no item is selected.
  const int found = value.IsEmpty() ? -1 : FindItem(c, value, exact);
  c->m_ctl.curSel = found;
  c->SetWindowText(found >= 0 ? c->m_ctl.items[static_cast<std::size_t>(found)].c_str()
                              : value.GetString());
}
}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  ExchangeCBString(dx, id, value, false);
}
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  ExchangeCBString(dx, id, value, true);
}

// Combo and list boxes keep items and curSel in the same m_ctl fields, so one function serves
// both.
void DDX_LBIndex(CDataExchange* dx, int id, int& index) { DDX_CBIndex(dx, id, index); }

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  CWnd* c = Ctrl(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    const int sel = c->m_ctl.curSel;
    // A list box has no typed text to fall back on, so no selection gives an empty string.
    value = (sel >= 0 && sel < static_cast<int>(c->m_ctl.items.size()))
                ? CString(c->m_ctl.items[static_cast<std::size_t>(sel)])
                : CString();
  } else {
    c->m_ctl.curSel = value.IsEmpty() ? -1 : FindItem(c, value, false);
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // An exchange can run many times on one dialog; a control that already has a window must not be
  // attached again.
  if (control.m_hWnd) return;
  dx->PrepareCtrl(id);
  control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

// The value is checked as passed, so the DDX_Text call that reads it has to come first.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  CheckRange(dx, value, minVal, maxVal, true);
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(dx, value, minVal, maxVal, true);
}
void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal) {
  CheckRange(dx, value, minVal, maxVal, true);
}
void DDV_MinMaxShort(CDataExchange* dx, short value, short minVal, short maxVal) {
  CheckRange(dx, value, minVal, maxVal, true);
}
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
  CheckRange(dx, value, minVal, maxVal, false);
}
void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minVal, float maxVal) {
  CheckRange(dx, value, minVal, maxVal, false);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  // The limit itself is allowed: with maxChars 10, ten characters pass and eleven are refused.
  if (dx->m_bSaveAndValidate && value.GetLength() > maxChars)
    Refuse(dx, "Enter no more than " + std::to_string(maxChars) + " characters.");
}
