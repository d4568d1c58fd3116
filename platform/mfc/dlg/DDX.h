#pragma once
// DDX_ and DDV_ functions for texts, numbers, check boxes, radio groups, lists and controls.
// Numbers are written and read in the C locale; doubles with 15 significant digits, floats
// with 6. A text that is not a number shows "Please enter a number." (integers: "Please enter
// an integer.") and fails.
#include "mfc/core/CString.h"
#include "win32/WinTypes.h"

class CDataExchange;
class CWnd;

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);  // also DWORD
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);  // 0, 1, 2
// The index of the checked button of the group starting at id (-1 for none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Binds the control object to the dialog's control (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Validation runs only when saving; the messages follow "Please enter an integer between
// %d and %d." and "Please enter a number between %s and %s."
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal);
void DDV_MinMaxShort(CDataExchange* dx, short value, short minVal, short maxVal);
inline void DDV_MinMaxDWord(CDataExchange* dx, DWORD value, DWORD minVal, DWORD maxVal) {
  DDV_MinMaxUInt(dx, value, minVal, maxVal);
}
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minVal, float maxVal);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
