#pragma once
// The grid of a contour drawing's source, loaded for one build: X, Y and value columns held in
// one loading scope for the lifetime of the object. Valid only when the source is a contour
// source with a real Y column and nx * ny values.
#include <memory>
#include <vector>

#include "kxcore/units/Units.h"

class ICurveDrawing;
class IProgressMonitor;

class ContourGridColumns {
 public:
  ContourGridColumns(const ICurveDrawing& drawing, IProgressMonitor* monitor);
  ~ContourGridColumns();
  ContourGridColumns(const ContourGridColumns&) = delete;
  ContourGridColumns& operator=(const ContourGridColumns&) = delete;

  bool IsValid() const { return m_valid; }
  const std::vector<double>& X() const { return *m_x; }
  const std::vector<double>& Y() const { return *m_y; }
  // The field at (x, y), interpolated bilinearly between the four nodes of the cell that holds
  // it (along the one row or column a grid of a single row or column has); NaN outside the
  // grid, where a node of the cell has no value, and for a grid that is not valid.
  double ValueAt(double x, double y) const;
  Units::FullUnitType XUnit() const { return m_xUnit; }
  Units::FullUnitType YUnit() const { return m_yUnit; }

 private:
  struct Scope;
  std::unique_ptr<Scope> m_scope;
  const std::vector<double>* m_x = nullptr;
  const std::vector<double>* m_y = nullptr;
  const std::vector<double>* m_z = nullptr;
  Units::FullUnitType m_xUnit = Units::knone;
  Units::FullUnitType m_yUnit = Units::knone;
  bool m_valid = false;
};
