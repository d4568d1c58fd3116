#pragma once
// The page of the defaults sheet for the stored defaults of curves: one curve style per row.
#include "properties/CItemTablePage.h"

class PLOT_API CCurvePage : public CItemTablePage {
  DECLARE_DYNAMIC(CCurvePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45420, kGridID = 45429, kRestoreID = 45430, kNumRows = 15 };
  CCurvePage();

 protected:
  const std::vector<Column>& GetColumns() const override;
  bool ShowsRowNumbers() const override { return true; }
  // A symbol frequency below 1 is reported and the previous one kept.
  void ReadStoredRow(int row, Values& values) const override;
  void WriteStoredRow(int row, const Values& values) const override;
  void RestoreStored() const override;
};
