#pragma once
// What the property-grid visitors ask of the window that shows the grid about the look of its
// rows.
class GridAppearance {
 public:
  // Whether read-only rows get a grey background.
  virtual bool ShadeReadOnlyRows() const = 0;

 protected:
  ~GridAppearance() = default;
};
