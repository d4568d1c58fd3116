#pragma once
// A view attribute (layout): kept in the store of one view.
#include "plot/BasePlotAttribute.h"
#include "plot/PlotApi.h"

class PLOT_API BasePlotViewAttribute : public BasePlotAttribute {
 public:
  ~BasePlotViewAttribute() override;
  bool IsViewAttribute() const override { return true; }

 protected:
  BasePlotViewAttribute() = default;
  BasePlotViewAttribute(const BasePlotViewAttribute&) = default;
  BasePlotViewAttribute& operator=(const BasePlotViewAttribute&) = default;
};
