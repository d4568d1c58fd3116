#pragma once
// A document attribute: kept per owner id in the document's stores.
#include "plot/BasePlotAttribute.h"
#include "plot/PlotApi.h"

class PLOT_API BasePlotDocAttribute : public BasePlotAttribute {
 public:
  ~BasePlotDocAttribute() override;
  bool IsViewAttribute() const override { return false; }

 protected:
  BasePlotDocAttribute() = default;
  BasePlotDocAttribute(const BasePlotDocAttribute&) = default;
  BasePlotDocAttribute& operator=(const BasePlotDocAttribute&) = default;
};
