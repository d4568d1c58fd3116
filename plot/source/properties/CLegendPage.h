#pragma once
// The page of the defaults sheet for the stored defaults of legends: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CLegendPage : public CPropertyListPage {
  DECLARE_DYNAMIC(CLegendPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45425, kGridID = 45439, kRestoreID = 45440 };
  CLegendPage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
};
