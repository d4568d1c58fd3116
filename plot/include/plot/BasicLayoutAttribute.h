#pragma once
// Where a view laid out one drawing: a rectangle in the view's logical layout space (0 to
// 10000 each way). An empty rectangle is invalid. The class has no default object. Saved as
// "BasicLayoutAttribute" with "LayoutRect".
#include "plot/BasePlotViewAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API BasicLayoutAttribute
    : public PlotAttributeImpl<BasicLayoutAttribute, BasePlotViewAttribute,
                               L"BasicLayoutAttribute"> {
 public:
  BasicLayoutAttribute();  // (0, 0, 1, 1)
  ~BasicLayoutAttribute() override;

  // Null: layouts are computed, never defaulted.
  static const BasicLayoutAttribute* GetDefault() { return nullptr; }

  const RECT& GetLayoutRect() const { return m_layoutRect; }
  void SetLayoutRect(const RECT& rect);

  BasicLayoutAttribute* CloneAttribute() const override;
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  RECT m_layoutRect;
};
