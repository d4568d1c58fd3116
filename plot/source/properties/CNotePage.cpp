/*
 * Shows the stored note defaults as a page of property rows, driven by a table instead of code per
 * row. The constructor hands StoredRecordPage that table together with the registry's read, write
 * and restore functions, and the message and event maps route the restore button and the grid's
 * events to inherited handlers.
 */
#include "properties/CNotePage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"

IMPLEMENT_DYNAMIC(CNotePage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CNotePage, CPropertyListPage)
ON_BN_CLICKED(CNotePage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNotePage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CNotePage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CNotePage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using NoteRecord = PlotV2Registry::NoteDefaults;

const std::vector<PropertyListBinding<NoteRecord>>& NoteBindings() {
  using Record = NoteRecord;
  // Each entry sets just the member pointer that fits its row kind: a colour row sets color, a
  // number row sets number. The table is static, so the reference returned stays good after the
  // call and is shared by later pages.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Note Color", CPropertyListPage::kColorRow}, .color = &Record::m_noteColor},
      {.row = {L"Note Font", CPropertyListPage::kFontRow, L"Edit Note Font"},
       .font = &Record::m_noteFont},
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_bgColor},
      {.row = {L"Background Visibility", CPropertyListPage::kCheckRow},
       .check = &Record::m_bgVisibility},
      {.row = {L"Border Line Color", CPropertyListPage::kColorRow},
       .color = &Record::m_borderLineColor},
      {.row = {L"Border Visibility", CPropertyListPage::kCheckRow},
       .check = &Record::m_borderVisibility},
      {.row = {L"Border Line Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kLineWidth},
       .number = &Record::m_borderLineWidth},
  };
  return rows;
}

}  // namespace

CNotePage::CNotePage()
    : StoredRecordPage(IDD, kGridID, NoteBindings(),
                       {&PlotV2Registry::ReadNoteDefaults, &PlotV2Registry::WriteNoteDefaults,
                        &PlotV2Registry::RestoreNoteDefaults}) {}
