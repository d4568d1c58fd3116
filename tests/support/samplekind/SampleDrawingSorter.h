#pragma once
// The sample kind's sorter: drawings of no base category go with the header.
#include "engine/BaseDrawingSorter.h"

class SampleDrawingSorter : public BaseDrawingSorter {
 public:
  ~SampleDrawingSorter() override;
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
