#pragma once
// Where a view places x-markers vertically, in logical y coordinates: the highest y of the
// marker text boxes, the height of one box, and the highest y of the marker lines inside and
// outside the grid. Saved as "CartesianXMarkerLayoutAttribute" with "TextBoxMaxY",
// "TextBoxHeight", "LineMaxYXInGrid" and "LineMaxYXOutOfGrid".
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CartesianXMarkerLayoutAttribute
    : public PlotAttributeImpl<CartesianXMarkerLayoutAttribute, BasePlotViewAttribute,
                               L"CartesianXMarkerLayoutAttribute"> {
 public:
  CartesianXMarkerLayoutAttribute();  // 9900, 100, 10000, 10000
  ~CartesianXMarkerLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const CartesianXMarkerLayoutAttribute* GetDefault() { return nullptr; }

  int GetTextBoxMaxY() const { return m_textBoxMaxY; }
  void SetTextBoxMaxY(int maxY) { m_textBoxMaxY = maxY; }
  int GetTextBoxHeight() const { return m_textBoxHeight; }
  // A height below 1 is reported ("ht > 0") and stored all the same.
  void SetTextBoxHeight(int ht);
  int GetLineMaxYXInGrid() const { return m_lineMaxYXInGrid; }
  int GetLineMaxYXOutOfGrid() const { return m_lineMaxYXOutOfGrid; }
  void SetLineMaxY(int inGrid, int outOfGrid);

  CartesianXMarkerLayoutAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  int m_textBoxMaxY;
  int m_textBoxHeight;
  int m_lineMaxYXInGrid;
  int m_lineMaxYXOutOfGrid;
};
