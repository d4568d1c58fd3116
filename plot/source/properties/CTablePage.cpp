/*
 * Describes the page for table defaults as data. A table of bindings ties each value row of the
 * grid to one field of the stored record, and the constructor hands it to StoredRecordPage
 * together with the functions that read, write and restore that record. The maps route the restore
 * button and the grid's events to inherited handlers, so a new setting usually needs just a field
 * and a row.
 */
#include "properties/CTablePage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"

// The base named here and in both maps is CPropertyListPage, not the StoredRecordPage template
// that the class derives from directly. MFC therefore chains unhandled messages and events
// straight to CPropertyListPage, and a map entry added to the template would not be reached from
// this page.
IMPLEMENT_DYNAMIC(CTablePage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CTablePage, CPropertyListPage)
ON_BN_CLICKED(CTablePage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTablePage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CTablePage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CTablePage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using TableRecord = PlotV2Registry::TableDefaults;

// A binding names one member of the record, in the slot that fits its row kind: number, color,
// font or check. Heading rows name none. "Text Color", "Text Font" and "Background Color" occur
// twice, so a label does not identify a field here; the member pointer does. The second "Text
// Color", under "Header Row", goes to m_titleTextColor.
const std::vector<PropertyListBinding<TableRecord>>& TableBindings() {
  using Record = TableRecord;
  // Built on the first call and kept until the program ends, so the returned reference outlives
  // each page that uses it.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Rows Per Page",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               2500,
               &SettingRanges::kDataPerPage},
       .number = &Record::m_numRowsPerPage},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Font"},
       .font = &Record::m_textFont},
      {.row = {L"Border Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               2,
               &SettingRanges::kLineWidth},
       .number = &Record::m_borderWidth},
      {.row = {L"Border Color", CPropertyListPage::kColorRow}, .color = &Record::m_borderColor},
      {.row = {L"Grid Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kLineWidth},
       .number = &Record::m_gridWidth},
      {.row = {L"Grid Color", CPropertyListPage::kColorRow}, .color = &Record::m_gridColor},
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_backColor},
      {.row = {L"Page Link Color", CPropertyListPage::kColorRow},
       .color = &Record::m_pagelinkColor},
      {.row = {L"Arrow Color", CPropertyListPage::kColorRow}, .color = &Record::m_arrowColor},
      {.row = {L"Header Row", CPropertyListPage::kHeadingRow}},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_titleTextColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Font"},
       .font = &Record::m_titleTextFont},
      {.row = {L"Background Color", CPropertyListPage::kColorRow},
       .color = &Record::m_headerBackColor},
      {.row = {L"Format", CPropertyListPage::kHeadingRow}},
      {.row = {L"Field Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               8,
               &SettingRanges::kFieldWidth},
       .number = &Record::m_fieldWidth},
      {.row = {L"Precision",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               6,
               &SettingRanges::kPrecision},
       .number = &Record::m_precision},
      {.row = {L"Use Scientific Notation", CPropertyListPage::kCheckRow},
       .check = &Record::m_scientificNotation},
      {.row = {L"Copy to Clipboard", CPropertyListPage::kHeadingRow}},
      {.row = {L"With Header", CPropertyListPage::kCheckRow},
       .check = &Record::m_copyToClipboardWithHeader},
      {.row = {L"With Tab Separator", CPropertyListPage::kCheckRow},
       .check = &Record::m_copyToClipboardWithTabs},
  };
  return rows;
}

}  // namespace

// The three functions and the bindings work on the same record type, TableDefaults, and have to
// change together if the page is moved to another record.
CTablePage::CTablePage()
    : StoredRecordPage(IDD, kGridID, TableBindings(),
                       {&PlotV2Registry::ReadTableDefaults, &PlotV2Registry::WriteTableDefaults,
                        &PlotV2Registry::RestoreTableDefaults},
                       PageFit::kAfterLoading) {}
