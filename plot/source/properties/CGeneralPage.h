#pragma once
// The page of the defaults sheet for the stored defaults of every plot: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CGeneralPage : public StoredRecordPage<GeneralPlotDefaults> {
  DECLARE_DYNAMIC(CGeneralPage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45428, kGridID = 45445, kRestoreID = 45446 };
  CGeneralPage();
};
