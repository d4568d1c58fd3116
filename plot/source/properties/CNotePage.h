#pragma once
// The page of the defaults sheet for the stored defaults of notes: one property per row.
#include "properties/StoredRecordPage.h"

class PLOT_API CNotePage : public StoredRecordPage<PlotV2Registry::NoteDefaults> {
  DECLARE_DYNAMIC(CNotePage)
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 public:
  enum { IDD = 45424, kGridID = 45437, kRestoreID = 45438 };
  CNotePage();
};
