#pragma once
// The number layout a view's layout chose for each axis of a Cartesian curve group: tick
// spacing, field width and precision by axis index (0 X, 1 to 4 Y1 to Y4). An axis without an
// entry has no format chosen yet. Saved as "CartesianCurveGroupLayoutAttribute", three keys
// per axis that has an entry ("X_spc", "X_fwd", "X_fpr", ...); only indices 0 to 4 are saved.
#include <map>

#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CartesianCurveGroupLayoutAttribute
    : public PlotAttributeImpl<CartesianCurveGroupLayoutAttribute, BasePlotViewAttribute,
                               L"CartesianCurveGroupLayoutAttribute"> {
 public:
  struct AxisNumberLayout {
    double m_tickSpacing;  // quiet NaN until chosen
    int m_fieldWidth = -1;
    int m_precision = -1;
    AxisNumberLayout();
    AxisNumberLayout(double tickSpacing, int fieldWidth, int precision);
  };

  CartesianCurveGroupLayoutAttribute();  // no entries
  ~CartesianCurveGroupLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const CartesianCurveGroupLayoutAttribute* GetDefault() { return nullptr; }

  // An index that already has an entry keeps it.
  void InsertAxisLayout(int axisIndex, const AxisNumberLayout& layout);
  // False, `layout` untouched, when the axis has no entry.
  bool GetAxisLayout(int axisIndex, AxisNumberLayout& layout) const;

  CartesianCurveGroupLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  // Reading a present block replaces every entry and always answers 0: an axis whose saved
  // spacing is missing gets no entry; a spacing, width or precision out of its range is
  // repaired with message 45181 and the axis keeps its entry.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  std::map<int, AxisNumberLayout> m_axisLayouts;
};
