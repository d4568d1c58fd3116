/*
 * Provides the property page for the stored defaults of digital plots: one color and five stack
 * heights. A static table binds each grid row to a member of the defaults record, and the base
 * page is given that table with the registry functions that read, write and restore the record.
 * The message and event maps route the restore button and the grid's events to their handlers.
 */
#include "properties/CDigitalPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"

// This macro and both maps name CPropertyListPage as the base, so messages not handled here go on
// to its map directly.
IMPLEMENT_DYNAMIC(CDigitalPage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CDigitalPage, CPropertyListPage)
ON_BN_CLICKED(CDigitalPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CDigitalPage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CDigitalPage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CDigitalPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using DigitalRecord = PlotV2Registry::DigitalDefaults;

const std::vector<PropertyListBinding<DigitalRecord>>& DigitalBindings() {
  using Record = DigitalRecord;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The heading row binds no member, and the number rows share one range.
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Digital Literal Foreground", CPropertyListPage::kColorRow},
       .color = &Record::m_digitalLiteralColor},
      {.row = {L"Digital Stack Height In Pixels", CPropertyListPage::kHeadingRow}},
      {.row =
           {L"Analog", CPropertyListPage::kNumberRow, nullptr, {}, 1, &SettingRanges::kStackHeight},
       .number = &Record::m_analogStackHeight},
      {.row = {L"Digital",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kStackHeight},
       .number = &Record::m_digitalStackHeight},
      {.row =
           {L"Enum", CPropertyListPage::kNumberRow, nullptr, {}, 1, &SettingRanges::kStackHeight},
       .number = &Record::m_enumStackHeight},
      {.row =
           {L"Event", CPropertyListPage::kNumberRow, nullptr, {}, 1, &SettingRanges::kStackHeight},
       .number = &Record::m_eventStackHeight},
      {.row = {L"Literal",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               1,
               &SettingRanges::kStackHeight},
       .number = &Record::m_literalStackHeight},
  };
  return rows;
}

}  // namespace

CDigitalPage::CDigitalPage()
    : StoredRecordPage(IDD, kGridID, DigitalBindings(),
                       {&PlotV2Registry::ReadDigitalDefaults, &PlotV2Registry::WriteDigitalDefaults,
                        &PlotV2Registry::RestoreDigitalDefaults},
                       PageFit::kAfterLoadingAndColorEdit) {}
