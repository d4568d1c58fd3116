#pragma once
// What the contour plots' link visitors add to their family's link visitor: a contour source
// goes to its contour visit, which gives it the kind's contour drawing unless it has one; any
// other curve source gets no drawing (the plots show contour traces only). FamilyVisitor is the
// family's source visitor, whose VisitOther passes over the source.
#include <memory>
#include <utility>

#include "plot/IContourDataSource.h"
#include "plot/IContourDataSourceVisitor.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDrawing.h"

class CContourMediator;
class IPlotDoc;
class IPlotDrawing;

template <class FamilyLinkVisitor, class FamilyVisitor>
class ContourLinkVisitor : public FamilyLinkVisitor, public IContourDataSourceVisitor {
 public:
  void VisitCurve(ICurveDataSource& source) override {
    if (auto* contour = dynamic_cast<IContourDataSource*>(&source)) {
      contour->Accept(static_cast<IContourDataSourceVisitor&>(*this));
      return;
    }
    FamilyVisitor::VisitOther(source);
  }
  void VisitContour(IContourDataSource& source) override {
    this->Link(source, [&] { return CreateContourDrawing(source, this->GetPlotDoc()); });
  }

  // The kind's contour drawing in the contour group, handed to the mediator; null (reported)
  // without the kind's contour group.
  virtual std::unique_ptr<IPlotDrawing> CreateContourDrawing(IContourDataSource& source,
                                                             IPlotDoc& doc) = 0;

 protected:
  template <class... FamilyArgs>
  explicit ContourLinkVisitor(CContourMediator* mediator, FamilyArgs&&... familyArgs)
      : FamilyLinkVisitor(std::forward<FamilyArgs>(familyArgs)...), m_pContourMediator(mediator) {}

  CContourMediator* m_pContourMediator;
};
