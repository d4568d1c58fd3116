#pragma once
// The page of the defaults sheet for the stored defaults of headers: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CHeaderPage : public StoredRecordPage<PlotV2Registry::HeaderDefaults> {
  DECLARE_DYNAMIC(CHeaderPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45423, kGridID = 45435, kRestoreID = 45436 };
  CHeaderPage();
};
