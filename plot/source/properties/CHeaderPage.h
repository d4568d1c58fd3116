#pragma once
// The page of the defaults sheet for the stored defaults of headers: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CHeaderPage : public CPropertyListPage {
  DECLARE_DYNAMIC(CHeaderPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45423, kGridID = 45435, kRestoreID = 45436 };
  CHeaderPage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
};
