#pragma once
// The one place where a plot type chooses its kind: the makers of the kind's display-type
// manager and of its view. A plot type without a row behaves as an unknown type.
#include "plot/PlotApi.h"

class CView;
class DigitalHeirarchyMgr;
class IDisplayTypeManager;
class IPlotDoc;

struct PlotKindMakers {
  // Given the document, the plot type and the wrapper's digital hierarchy (may be null).
  IDisplayTypeManager* (*makeManager)(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr* digital);
  // The view of the kind, constructed with the document (its window is not created yet).
  CView* (*makeView)(IPlotDoc& doc);
};

// The row of a plot type, or null when its kind is not built.
PLOT_API const PlotKindMakers* FindPlotKind(int plotType);
// A plot kind's row, installed by the kind itself when the module loads (the table sits below
// the kinds); a row without both makers is not installed.
PLOT_API void InstallPlotKind(int plotType, const PlotKindMakers& makers);
// Tests: put a row over the installed ones (null makers remove the override), and drop every
// override again.
PLOT_API void SetPlotKindOverride(int plotType, const PlotKindMakers* makers);
PLOT_API void ResetPlotKindOverrides();
