#pragma once
// The plot owner's optional in-place editing of a report.
class IPlotInPlaceEditing {
 public:
  virtual ~IPlotInPlaceEditing() = default;
  virtual void OnViewActivated() = 0;
  virtual void OnViewDeactivated() = 0;
  // True while the report is edited in place.
  virtual bool IsEditingInPlace() const = 0;
};
