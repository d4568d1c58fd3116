#pragma once
// The page of the defaults sheet for the stored defaults of notes: one property per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CNotePage : public CPropertyListPage {
  DECLARE_DYNAMIC(CNotePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45424, kGridID = 45437, kRestoreID = 45438 };
  CNotePage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
};
