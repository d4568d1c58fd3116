#pragma once
// The makers of the built-in plot kinds. The table of plot kinds lives with the engine, below
// the kinds; each kind defines its makers in its own subsystem and the module links them.
class CView;
class DigitalHeirarchyMgr;
class IDisplayTypeManager;
class IPlotDoc;

// The rectangular plot (types 1 and 6).
IDisplayTypeManager* MakeCartesianDisplayTypeManager(IPlotDoc& doc, int plotType,
                                                     DigitalHeirarchyMgr* digital);
CView* MakeCartesianPlotView(IPlotDoc& doc);
