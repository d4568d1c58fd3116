#pragma once
// What the resizable enum display scheme dialogs share about their window: the thick frame, the
// smallest size the user may drag them to, the stored place, and the desktop's message boxes.
#include <string>
#include <vector>

#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class CWnd;
struct MINMAXINFO;

namespace SchemeDialogFrame {

// Adds the thick frame (again after every resize, which may take it away).
void MakeResizable(CWnd& dialog);
// The minimum tracking size, once the dialog has one (0 until it is initialised).
void ApplyMinTrackSize(MINMAXINFO* info, int width, int height);
// Stores the window rectangle for the dialog's resource id.
void StorePosition(const CWnd& dialog, long dialogID);
// The width in pixels of the widest text in the control's font; 0 for none.
int WidestText(CWnd& control, const std::vector<std::string>& texts);
// The desktop's Yes/No box with a warning icon; true for Yes.
bool AskYesNoWarning(const AString& text);
// Tells the user that the registry did not take the scheme.
void ReportNotSaved(const AString& name);

}  // namespace SchemeDialogFrame
