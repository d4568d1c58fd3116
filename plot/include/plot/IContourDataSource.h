#pragma once
// One contour trace: a value over a rectangular grid. The X column holds nx coordinates, the
// Y column ny, the value column nx * ny values row after row (value of row i, column j at
// i * nx + j; rows run over Y, columns over X).
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/ICurveDataSource.h"
#include "plot/PlotApi.h"

class IContourDataSourceVisitor;

class PLOT_API IContourDataSource : public ICurveDataSource {
 public:
  ~IContourDataSource() override;

  virtual const AString& GetValueName() const = 0;
  virtual Units::FullUnitType GetValueUnits() const = 0;
  virtual const DoubleColumn* GetValueColumn() const = 0;
  // The counts of the X, Y and value columns.
  virtual unsigned GetNx() const = 0;
  virtual unsigned GetNy() const = 0;
  virtual unsigned GetNz() const = 0;
  // The visitor's contour visit with this source.
  virtual void Accept(IContourDataSourceVisitor& visitor) = 0;
  using ICurveDataSource::Accept;
};
