/*
 * Answers the layout and visitor interfaces of a Cartesian plot from one object, with constant
 * sizes in place of measured ones. The kind given at construction decides only which visitor
 * method receives the drawing; the size methods give the same answers for each kind. The curve
 * group is a borrowed pointer, so it must outlive the drawing.
 */
#pragma once
// A test drawing of one Cartesian kind, optionally in a curve group; an axis tells its type.
// Axes measure a fixed strip, x-markers a fixed tag row and the scroller a fixed bar, so that
// a layout has something to place.
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianDrawing.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "plot/ICurveGroupMember.h"
#include "support/samplekind/SampleDrawing.h"

class CartesianTestDrawing : public SampleDrawing,
                             public ICartesianDrawing,
                             public ICurveGroupMember,
                             public ICartesianAxisLayoutDrawing,
                             public ICartesianXMarkerLayoutDrawing,
                             public ICartesianHorizScrollerLayoutDrawing {
 public:
  enum class CKind { kScroller, kXMarker, kYAxis, kXAxis, kGrid };
  CartesianTestDrawing(long id, CKind kind, const ICurveGroup* group = nullptr,
                       CartesianAxisType axis = AXIS_X, IPlotDoc* doc = nullptr)
      : SampleDrawing(id, nullptr, doc, Kind::kOther), m_kind(kind), m_group(group), m_axis(axis) {}

  // There is no default case, so a new CKind needs its own case here; without one the call would
  // end with no visit at all.
  void Accept(ICartesianDrawingVisitor& visitor) const override {
    switch (m_kind) {
      case CKind::kScroller:
        return visitor.VisitHorizScrollerDrawing(*this);
      case CKind::kXMarker:
        return visitor.VisitXMarkerDrawing(*this);
      case CKind::kYAxis:
        return visitor.VisitYAxisDrawing(*this);
      case CKind::kXAxis:
        return visitor.VisitXAxisDrawing(*this);
      case CKind::kGrid:
        return visitor.VisitGridDrawing(*this);
    }
  }
  using SampleDrawing::Accept;
  const ICurveGroup* GetCurveGroup() const override { return m_group; }
  // Null even when a group was passed in, so code that wants to edit the group through the drawing
  // must cope with that.
  ICurveGroup* GetCurveGroupForEdit() override { return nullptr; }
  CartesianAxisType GetAxisType() const override { return m_axis; }
  // All three outputs are filled although the result is false, and the device is not touched, so a
  // null one will do.
  bool GetRequiredLayoutSize(IDraw3DDevice*, const IPlotRefreshContext&, int& size, int& labelWidth,
                             int& overhang) override {
    size = 600;
    labelWidth = 40;
    overhang = 0;
    return false;
  }
  const ICartesianAxisValueService* GetAxisValueService() const override { return nullptr; }
  // The qualified call reaches the base implementation; unqualified, it would call this override
  // again without end.
  IPlotDoc* GetPlotDoc() const override { return SampleDrawing::GetPlotDoc(); }
  long GetDrawingID() const override { return SampleDrawing::GetDrawingID(); }
  int GetTextBoxHeight(IDraw3DDevice*, const ICoordinateMapper&) override { return 300; }
  void GetLayoutSizes(IDraw3DDevice*, const ICoordinateMapper&, int& barHeight, int& labelHeight,
                      int& gapAbove) override {
    barHeight = 200;
    labelHeight = 150;
    gapAbove = 50;
  }

 private:
  CKind m_kind;
  const ICurveGroup* m_group;
  CartesianAxisType m_axis;
};
