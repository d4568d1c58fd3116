/*
 * Builds a window title by adding the separator only once a part precedes it: no project, design
 * "D" and text "T" give "D - T".
 */
#include "kxface/desktop/WindowTitle.h"

#include "kxface/desktop/IDesign.h"
#include "kxface/desktop/IProject.h"

AString GetFormattedWindowTitle(const AString& text, IProject* project, IDesign* design, IEditor*,
                                CView*) {
  AString title;
  for (const AString& part :
       {project ? project->GetName() : AString(), design ? design->GetName() : AString(), text}) {
    if (part.empty()) continue;
    if (!title.empty()) title += L" - ";
    title += part;
  }
  return title;
}
