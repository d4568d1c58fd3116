#pragma once
// The page of the defaults sheet for the stored defaults of markers and x-markers: one property per
// row.
#include "properties/StoredRecordPage.h"

class PLOT_API CMarkerPage : public StoredRecordPage<PlotV2Registry::MarkerDefaults> {
  DECLARE_DYNAMIC(CMarkerPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45426, kGridID = 45441, kRestoreID = 45442 };
  CMarkerPage();
};
