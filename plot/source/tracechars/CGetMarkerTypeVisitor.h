#pragma once
// Whether the plot's marker tables offer their marker-type dependent setting (the primary sweep
// column): 1, as it starts, for every plot but the contour plots, which answer 0.
#include "plot/PlotApi.h"
#include "tracechars/IgnoringDisplayTypeManagerVisitor.h"

class IDisplayTypeManager;

class PLOT_API CGetMarkerTypeVisitor : public IgnoringDisplayTypeManagerVisitor {
 public:
  // Polar and rectangular managers are asked as any manager is; the other kinds keep 1.
  void VisitPolar(PolarDisplayTypeManager& manager) override;
  void VisitCartesian(CartesianDisplayTypeManager& manager) override;
  ~CGetMarkerTypeVisitor() override;
  // Any manager, called directly: a contour manager sets the type to 0.
  virtual void VisitOther(IDisplayTypeManager& manager);

  int GetMarkerType() const { return m_markerType; }

 private:
  int m_markerType = 1;
};
