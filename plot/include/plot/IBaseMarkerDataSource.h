#pragma once
// The common face of markers and delta markers: a data source that the host undoes by snapshot
// (Clone and Assign of MUndoableObject), and that can tell whether another marker source has
// the same content.
#include "kxcore/undo/MUndoableObject.h"
#include "plot/IPlotDataSource.h"

class PLOT_API IBaseMarkerDataSource : public IPlotDataSource, public MUndoableObject {
 public:
  ~IBaseMarkerDataSource() override;
  // Equality of content with another marker source; names and ids take no part. A null or
  // foreign source is never the same.
  virtual bool IsSame(const IBaseMarkerDataSource* other) const = 0;
};
