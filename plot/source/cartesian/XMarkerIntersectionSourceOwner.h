#pragma once
// What a display-type manager holds for a kind whose x-markers show the values where they cross
// the curves: the x-marker intersection source, made over the kind's mediator and linked once
// the stock sources exist, and let go when the manager says.
#include <memory>

#include "plot/PlotApi.h"

class BaseDisplayTypeManager;
class CartesianXMarkerPlotAnnotationDataSource;
class ICartesianCursorMediator;

class PLOT_API XMarkerIntersectionSourceOwner {
 public:
  CartesianXMarkerPlotAnnotationDataSource* GetXMarkerIntersectionSource() const {
    return m_xMarkerIntersectionDS.get();
  }

 protected:
  XMarkerIntersectionSourceOwner();
  ~XMarkerIntersectionSourceOwner();

  // Makes the source, with a new id of the manager's document, and links it to the manager.
  void MakeXMarkerIntersectionSource(BaseDisplayTypeManager& manager,
                                     ICartesianCursorMediator* mediator);
  void ReleaseXMarkerIntersectionSource();

 private:
  std::unique_ptr<CartesianXMarkerPlotAnnotationDataSource> m_xMarkerIntersectionDS;
};
