#pragma once
// The UI framework's window titles: "<project> - <design> - <text>", leaving out the parts that
// are missing (a null or unnamed project or design).
#include "kxcore/string/AString.h"

class CView;
class IDesign;
class IEditor;
class IProject;

AString GetFormattedWindowTitle(const AString& text, IProject* project, IDesign* design,
                                IEditor* editor, CView* view);
