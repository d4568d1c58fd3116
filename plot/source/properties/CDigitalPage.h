#pragma once
// The page of the defaults sheet for the stored defaults of digital waveform plots: one property
// per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CDigitalPage : public StoredRecordPage<PlotV2Registry::DigitalDefaults> {
  DECLARE_DYNAMIC(CDigitalPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45568, kGridID = 45566, kRestoreID = 45567 };
  CDigitalPage();
};
