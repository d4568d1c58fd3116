/*
 * Describes the stored marker and x-marker defaults as a table of grid rows, each pairing a label
 * and a row kind with the member of the record it edits. The constructor hands that table to the
 * StoredRecordPage base together with the registry's read, write and restore functions. The
 * restore button and the two grid events go to handlers the page inherits, so it has no editing
 * code of its own.
 */
#include "properties/CMarkerPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"
#include "properties/PlotEnumNames.h"

IMPLEMENT_DYNAMIC(CMarkerPage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CMarkerPage, CPropertyListPage)
ON_BN_CLICKED(CMarkerPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMarkerPage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CMarkerPage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CMarkerPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using MarkerRecord = PlotV2Registry::MarkerDefaults;

// The table is a function-local static: it is built on the first call, and the reference stays
// valid for pages made later.
const std::vector<PropertyListBinding<MarkerRecord>>& MarkerBindings() {
  using Record = MarkerRecord;
  // The member pointer has to suit the row kind: .color for a color row, .text for a menu row,
  // .number for a number row. The heading row binds no member, because it stores nothing.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Marker Color", CPropertyListPage::kColorRow}, .color = &Record::m_textColor},
      {.row = {L"Marker Font", CPropertyListPage::kFontRow, L"Edit Marker Font"},
       .font = &Record::m_textFont},
      {.row = {L"X Marker", CPropertyListPage::kHeadingRow}},
      {.row = {L"Show Intersection", CPropertyListPage::kCheckRow},
       .check = &Record::m_xMarkerShowIntersection},
      {.row = {L"XMarker Color", CPropertyListPage::kColorRow},
       .color = &Record::m_xMarkerTextColor},
      {.row = {L"XMarker Font", CPropertyListPage::kFontRow, L"Edit XMarker Font"},
       .font = &Record::m_xMarkerTextFont},
      {.row = {L"Box Background Color", CPropertyListPage::kColorRow},
       .color = &Record::m_xMarkerBoxBGColor},
      {.row = {L"Line Color", CPropertyListPage::kColorRow}, .color = &Record::m_xMarkerLineColor},
      {.row = {L"Line Style", CPropertyListPage::kMenuRow, nullptr,
               MenuChoices(&GetLineStyleNames)},
       .text = &Record::m_xMarkerLineStyle},
      {.row = {L"Line Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kLineWidth},
       .number = &Record::m_xMarkerLineWidth},
  };
  return rows;
}

}  // namespace

CMarkerPage::CMarkerPage()
    : StoredRecordPage(IDD, kGridID, MarkerBindings(),
                       {&PlotV2Registry::ReadMarkerDefaults, &PlotV2Registry::WriteMarkerDefaults,
                        &PlotV2Registry::RestoreMarkerDefaults}) {}
