#pragma once
// The page of the defaults sheet for the stored defaults of axes: one axis kind per row.
#include "properties/CItemTablePage.h"

class PLOT_API CAxisPage : public CItemTablePage {
  DECLARE_DYNAMIC(CAxisPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45421, kGridID = 45431, kRestoreID = 45432, kNumRows = 6 };
  CAxisPage();

 protected:
  const std::vector<Column>& GetColumns() const override;
  bool FitsAfterLoading() const override { return true; }
  void ReadStoredRow(int row, Values& values) const override;
  void WriteStoredRow(int row, const Values& values) const override;
  void RestoreStored() const override;
};
