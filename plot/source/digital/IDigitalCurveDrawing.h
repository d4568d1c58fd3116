#pragma once
// What every digital row drawing (a signal's and a record's) offers beside its curve face: the
// value texts of its samples, kept per render segment in the row's data representation.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/DataRepresentationType.h"
#include "plot/ICurveDrawing.h"
#include "plot/PlotApi.h"

// The value texts alone, a virtual base of the digital face: the row drawings' shared part
// (BaseDigitalRowDrawing) answers them beside the curve drawing.
class PLOT_API IDigitalRowTexts {
 public:
  // One text per sample of each render segment.
  using LiteralStrings = std::vector<std::vector<AString>>;

  virtual ~IDigitalRowTexts();

  // Drops the cached value texts.
  virtual void ClearLiteralCache() = 0;
  // Fills an empty cache with the texts in the representation the row's digital attribute
  // holds; a filled cache stays.
  virtual void UpdateLiteralCache() = 0;
  virtual const LiteralStrings& GetLiteralCache() const = 0;
  virtual const std::vector<CurveSegmentRenderData>& GetSegmentData() const = 0;
  // The texts of every segment in the representation; false when there are none to give.
  virtual bool GetLiteralStrings(LiteralStrings& strings,
                                 DataRepresentationType representation) const = 0;
};

class PLOT_API IDigitalCurveDrawing : public virtual ICurveDrawing,
                                      public virtual IDigitalRowTexts {
 public:
  ~IDigitalCurveDrawing() override;
};
