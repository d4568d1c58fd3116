#pragma once
// Turns one trace's grid of values into coloured level lines drawn through a draw function:
// it sets up the levels and colour map from the trace's settings and feeds the toolkit's
// contouring one cell at a time, leaving out cells with an undefined corner. Keeps no state
// between calls.
//
// Two grid forms: rectilinear (nx X, ny Y and nx * ny values; node (i, j) at (X[j], Y[i])) and
// curvilinear (X, Y and values of one length; node (i, j) at index i * m_nx + j). Values lie
// row after row. Grids whose sizes disagree are reported and draw nothing.
#include <vector>

#include "contour/ReportContourParams.h"
#include "plot/PlotApi.h"

class vgl_DrawFun;

class PLOT_API ReportContourGenerator {
 public:
  // Chooses the form (curvilinear when the three lengths are equal) and draws at depth z;
  // false when a vector is empty, the grid does not match its values, or the scaling asks for
  // more levels than allowed.
  static bool GenerateContours(vgl_DrawFun& drawFun, const ReportContourParams& params,
                               const std::vector<float>& x, const std::vector<float>& y,
                               const std::vector<float>& values, float z);
  // The two forms, with one depth per node. False (and nothing drawn) when the sizes disagree.
  static bool GenerateContoursOnGrid(vgl_DrawFun& drawFun, const ReportContourParams& params,
                                     const std::vector<float>& x, const std::vector<float>& y,
                                     const std::vector<float>& nodeZ,
                                     const std::vector<float>& values);
  static bool GenerateContoursOnCurvilinearGrid(vgl_DrawFun& drawFun,
                                                const ReportContourParams& params,
                                                const std::vector<float>& x,
                                                const std::vector<float>& y,
                                                const std::vector<float>& nodeZ,
                                                const std::vector<float>& values);
};
