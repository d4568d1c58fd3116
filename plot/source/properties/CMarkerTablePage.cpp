/*
 * Describes the stored marker table defaults as grid rows and hands them, with the registry's
 * read, write and restore functions, to the StoredRecordPage base. Its events go to inherited
 * handlers, so the page itself supplies only the row table and the control ids.
 */
#include "properties/CMarkerTablePage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"

IMPLEMENT_DYNAMIC(CMarkerTablePage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CMarkerTablePage, CPropertyListPage)
ON_BN_CLICKED(CMarkerTablePage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMarkerTablePage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CMarkerTablePage::kGridID, CVelmarGrid::kValueChanged,
         OnGridValueChanged, VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CMarkerTablePage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using MarkerTableRecord = PlotV2Registry::MarkerTableDefaults;

// Built once, on the first call, and shared by every page made afterwards.
const std::vector<PropertyListBinding<MarkerTableRecord>>& MarkerTableBindings() {
  using Record = MarkerTableRecord;
  // The groups on either side come from templates that take the record type. The grid line width
  // is bound here by hand and stands between the two.
  static const std::vector<PropertyListBinding<Record>> rows = CMarkerTablePage::Join({
      TableLookBindings<Record>(),
      {
          {.row = {L"Grid Line Width",
                   CPropertyListPage::kNumberRow,
                   nullptr,
                   {},
                   1,
                   &SettingRanges::kLineWidth},
           .number = &Record::m_gridLineWidth},
      },
      HeaderRowBindings<Record>(),
  });
  return rows;
}

}  // namespace

CMarkerTablePage::CMarkerTablePage()
    : StoredRecordPage(
          IDD, kGridID, MarkerTableBindings(),
          {&PlotV2Registry::ReadMarkerTableDefaults, &PlotV2Registry::WriteMarkerTableDefaults,
           &PlotV2Registry::RestoreMarkerTableDefaults}) {}
