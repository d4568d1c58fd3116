#pragma once
// A marker: a named point of a plot, either attached to a curve (at a primary sweep value of
// it) or free (at a primary and a secondary sweep value of the plot area).
#include "kxcore/units/Value.h"
#include "plot/IBaseMarkerDataSource.h"

class PLOT_API IMarkerDataSource : public IBaseMarkerDataSource {
 public:
  ~IMarkerDataSource() override;
  // The data-source id of the curve the marker is attached to.
  virtual long GetCurveID() const = 0;
  // Which view of the curve the marker refers to (0 "Cartesian" ... 6 "Invalid").
  virtual int GetCurveDefinition() const = 0;
  virtual Value GetPrimarySweepValue() const = 0;
  // Attaches the marker to the curve.
  virtual void SetCurveID(long curveID) = 0;
  virtual void SetPrimarySweepValue(const Value& value) = 0;
  virtual void SetCurveDefinition(int definition) = 0;
  virtual bool IsAttachedToDrawing() const = 0;
  virtual void SetSecondarySweepValue(const Value& value) = 0;
  virtual Value GetSecondarySweepValue() const = 0;
};
