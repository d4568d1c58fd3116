#pragma once
// The sampled data of one curve as the curve build pipeline reads it: an X column, a Y column of
// the trace's value kind and an interpolation column, with the trace's names and texts.
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/IPlotDataSource.h"
#include "plot/PlotApi.h"

class CharColumn;
class Column;
class DoubleColumn;

class PLOT_API ICurveDataSource : public virtual IPlotDataSource {
 public:
  ~ICurveDataSource() override;

  // The owner's name of the curve's trace; "" when the trace is not known.
  virtual AString GetTraceName() const = 0;
  virtual Units::FullUnitType GetYUnits() const = 0;
  virtual AString GetXName() const = 0;
  virtual Units::FullUnitType GetXUnits() const = 0;
  virtual const AString& GetFirstTraceText() const = 0;
  virtual long GetTraceTag() const = 0;
  virtual const AString& GetSecondTraceText() const = 0;
  // The number of points that both columns hold.
  virtual unsigned GetPointCount() const = 0;
  virtual const DoubleColumn* GetXColumn() const = 0;
  virtual const Column* GetYColumn() const = 0;
  virtual const CharColumn* GetInterpolationColumn() const = 0;
  // The curve's design-variation text and solution name; both may be empty.
  // Both are empty unless a source carries them.
  virtual const AString& GetVariationText() const;
  virtual const AString& GetSolutionName() const;
};
