#pragma once
// What a display-type manager answers for a kind whose x-markers show the values where they
// cross the curves: the x-marker intersection source, made over the kind's mediator and linked
// once the stock sources exist. The manager's parts own it (DisplayTypeParts).
#include "plot/PlotApi.h"

class BaseDisplayTypeManager;
class CartesianXMarkerPlotAnnotationDataSource;
class ICartesianCursorMediator;

class PLOT_API XMarkerIntersectionSourceOwner {
 public:
  // Null until the stock sources exist.
  CartesianXMarkerPlotAnnotationDataSource* GetXMarkerIntersectionSource() const {
    return m_xMarkerIntersectionDS;
  }

 protected:
  // Makes the source, with a new id of the manager's document, hands it to the manager's parts
  // and links it to the manager.
  void MakeXMarkerIntersectionSource(BaseDisplayTypeManager& manager,
                                     ICartesianCursorMediator* mediator);

 private:
  // Owned by the manager's parts, which outlive this face.
  CartesianXMarkerPlotAnnotationDataSource* m_xMarkerIntersectionDS = nullptr;
};
