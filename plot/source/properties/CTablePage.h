#pragma once
// The page of the defaults sheet for the stored defaults of data tables: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CTablePage : public CPropertyListPage {
  DECLARE_DYNAMIC(CTablePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45447, kGridID = 45448, kRestoreID = 45449 };
  CTablePage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
  bool FitsAfterLoading() const override { return true; }
};
