#pragma once
// The page of the defaults sheet for the stored defaults of legends: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CLegendPage : public StoredRecordPage<PlotV2Registry::LegendDefaults> {
  DECLARE_DYNAMIC(CLegendPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45425, kGridID = 45439, kRestoreID = 45440 };
  CLegendPage();
};
