#pragma once
// The page of the defaults sheet for the stored defaults of every plot: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CGeneralPage : public CPropertyListPage {
  DECLARE_DYNAMIC(CGeneralPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45428, kGridID = 45445, kRestoreID = 45446 };
  CGeneralPage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
  bool FitsAfterLoading() const override { return true; }
  bool RefitsAfterColorChange() const override { return true; }
};
