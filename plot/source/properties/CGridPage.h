#pragma once
// The page of the defaults sheet for the stored defaults of grids: one grid kind per row.
#include "properties/CItemTablePage.h"

class PLOT_API CGridPage : public CItemTablePage {
  DECLARE_DYNAMIC(CGridPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45422, kGridID = 45433, kRestoreID = 45434, kNumRows = 9 };
  CGridPage();

 protected:
  const std::vector<Column>& GetColumns() const override;
  void ReadStoredRow(int row, Values& values) const override;
  void WriteStoredRow(int row, const Values& values) const override;
  void RestoreStored() const override;
};
