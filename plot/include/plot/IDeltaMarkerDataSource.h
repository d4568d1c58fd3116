#pragma once
// A delta marker: joins two markers, by their ids, and shows their difference.
#include "plot/IBaseMarkerDataSource.h"

class PLOT_API IDeltaMarkerDataSource : public IBaseMarkerDataSource {
 public:
  ~IDeltaMarkerDataSource() override;
  virtual void GetMarkerIDs(long& firstMarkerID, long& secondMarkerID) const = 0;
  virtual void SetMarkerIDs(long firstMarkerID, long secondMarkerID) = 0;
};
