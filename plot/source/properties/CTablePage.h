#pragma once
// The page of the defaults sheet for the stored defaults of data tables: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CTablePage : public StoredRecordPage<PlotV2Registry::TableDefaults> {
  DECLARE_DYNAMIC(CTablePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45447, kGridID = 45448, kRestoreID = 45449 };
  CTablePage();
};
