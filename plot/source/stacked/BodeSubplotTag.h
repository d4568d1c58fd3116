#pragma once
// The role tag of a Bode plot's drawings and stock sources: a MapAttribute kept for the id with
// the one integer item "bode.subplot", 0 for the magnitude (upper) half and 1 for the phase
// (lower) half. Tagging replaces whatever MapAttribute the id had; a drawing or stock source
// keeps its half, so another role read from a file is said when it is replaced.
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API BodeSubplotTag {
 public:
  static constexpr int kMagnitude = 0;
  static constexpr int kPhase = 1;

  // Stores a MapAttribute holding only the role for the id.
  static void Tag(IPlotDoc& doc, long id, int role);
  // The two flags of the id's tag; neither is set for an id without the attribute or the item.
  static void Read(const IPlotDoc& doc, long id, bool& isMagnitude, bool& isPhase);
};
