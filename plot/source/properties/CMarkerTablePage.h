#pragma once
// The page of the defaults sheet for the stored defaults of marker tables: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CMarkerTablePage : public StoredRecordPage<PlotV2Registry::MarkerTableDefaults> {
  DECLARE_DYNAMIC(CMarkerTablePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45427, kGridID = 45443, kRestoreID = 45444 };
  CMarkerTablePage();
};
