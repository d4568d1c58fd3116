/*
 * Gives code outside the digital classes the composed texts of a row, taken from the first digital
 * drawing of the source; without one, out is left empty.
 */
#include "plot/DigitalRowAccess.h"

#include <list>

#include "digital/IDigitalCurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"

namespace DigitalRowAccess {

bool GetLiteralTexts(IPlotDoc& doc, long sourceID, std::vector<std::vector<AString>>& out) {
  out.clear();
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  std::list<IPlotDrawing*> drawings;
  if (manager == nullptr) return false;
  manager->GetDrawingsForEdit(sourceID, drawings);
  for (IPlotDrawing* drawing : drawings) {
    auto* row = dynamic_cast<IDigitalCurveDrawing*>(drawing);
    if (row == nullptr) continue;
    // Must come before the read, which would otherwise return texts not yet brought up to date.
    row->UpdateLiteralCache();
    out = row->GetLiteralCache();
    return true;
  }
  return false;
}

}  // namespace DigitalRowAccess
