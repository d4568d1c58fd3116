#pragma once
// The page of the defaults sheet for the stored defaults of marker tables: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CMarkerTablePage : public CPropertyListPage {
  DECLARE_DYNAMIC(CMarkerTablePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45427, kGridID = 45443, kRestoreID = 45444 };
  CMarkerTablePage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
};
