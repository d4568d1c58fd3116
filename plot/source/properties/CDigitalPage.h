#pragma once
// The page of the defaults sheet for the stored defaults of digital waveform plots: one property
// per row.
#include "properties/CPropertyListPage.h"

class PLOT_API CDigitalPage : public CPropertyListPage {
  DECLARE_DYNAMIC(CDigitalPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45568, kGridID = 45566, kRestoreID = 45567 };
  CDigitalPage();

 protected:
  const std::vector<Row>& GetRows() const override;
  void ReadStored(Values& values) const override;
  void WriteStored(const Values& values) const override;
  void RestoreStored() const override;
  bool FitsAfterLoading() const override { return true; }
  bool RefitsAfterColorChange() const override { return true; }
};
