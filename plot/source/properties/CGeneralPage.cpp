/*
 * Describes the general plot defaults as a table of property rows, each setting tied to a member
 * of GeneralPlotDefaults. The constructor hands this table and the registry functions to
 * StoredRecordPage, which does the loading, showing and storing. The maps route the restore button
 * and the grid's change and button events to inherited handlers, so the page has no editing code
 * of its own.
 */
#include "properties/CGeneralPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"
#include "properties/GeneralPlotDefaults.h"
#include "properties/PlotEnumNames.h"

// The runtime class and both maps name CPropertyListPage as their base, passing over the
// StoredRecordPage template in between.
IMPLEMENT_DYNAMIC(CGeneralPage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CGeneralPage, CPropertyListPage)
ON_BN_CLICKED(CGeneralPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGeneralPage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CGeneralPage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CGeneralPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using GeneralRecord = GeneralPlotDefaults;

// Copies a fixed number of names, the same for both clipboard tables. A table with fewer entries
// would be read past its end, so both must keep to kNumClipboardOptionNames.
std::vector<AString> Names(const AString* table) {
  return std::vector<AString>(table, table + PlotNameTables::kNumClipboardOptionNames);
}

// Pairs each row's label and kind with a pointer to the record member it edits. The kind and the
// pointer must agree: colour rows set .color, number rows .number, check rows .check and menu rows
// .text. Heading rows bind no member. Number rows also name their permitted range in
// SettingRanges.
const std::vector<PropertyListBinding<GeneralRecord>>& GeneralBindings() {
  using Record = GeneralRecord;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid for any page that holds it.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_bgColor},
      {.row = {L"Plot Area Color", CPropertyListPage::kColorRow},
       .color = &Record::m_plotAreaColor},
      {.row = {L"Highlight Color", CPropertyListPage::kColorRow},
       .color = &Record::m_highlightColor},
      {.row = {L"Accumulate Depth",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               4,
               &SettingRanges::kAccumulateDepth},
       .number = &Record::m_accumulateDepth},
      {.row = {L"Curve Tooltip Option", CPropertyListPage::kHeadingRow}},
      {.row = {L"Show Trace Name", CPropertyListPage::kCheckRow},
       .check = &Record::m_tooltipShowTraceName},
      {.row = {L"Show Variation Key", CPropertyListPage::kCheckRow},
       .check = &Record::m_tooltipShowVariationKey},
      {.row = {L"Show Solution Name", CPropertyListPage::kCheckRow},
       .check = &Record::m_tooltipShowSolutionName},
      {.row = {L"Clipboard Option", CPropertyListPage::kHeadingRow}},
      {.row = {L"Capture Aspect Size Ratio", CPropertyListPage::kMenuRow, nullptr,
               Names(PlotNameTables::ClipboardAspectNames())},
       .text = &Record::m_clipBoardCaptureOptionAspectRatio},
      {.row = {L"Capture Background Color", CPropertyListPage::kMenuRow, nullptr,
               Names(PlotNameTables::ClipboardBackgroundNames())},
       .text = &Record::m_clipBoardCaptureOptionBGColor},
      {.row = {L"Format", CPropertyListPage::kHeadingRow}},
      {.row = {L"Field Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kFieldWidth},
       .number = &Record::m_fieldWidth},
      {.row = {L"Precision",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kPrecision},
       .number = &Record::m_precision},
      {.row = {L"Use Scientific Notation", CPropertyListPage::kCheckRow},
       .check = &Record::m_scientificNotation},
  };
  return rows;
}

}  // namespace

// The three registry functions are given in the order read, write, restore.
CGeneralPage::CGeneralPage()
    : StoredRecordPage(IDD, kGridID, GeneralBindings(),
                       {&PlotV2Registry::ReadGeneralDefaults, &PlotV2Registry::WriteGeneralDefaults,
                        &PlotV2Registry::RestoreGeneralDefaults},
                       PageFit::kAfterLoadingAndColorEdit) {}
