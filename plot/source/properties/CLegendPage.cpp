/*
 * Binds the stored legend defaults to a property list page. The constructor gives StoredRecordPage
 * the bindings and the registry's read, write and restore methods, and the maps send the grid's
 * value and button events and the restore button to inherited handlers.
 */
#include "properties/CLegendPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"

IMPLEMENT_DYNAMIC(CLegendPage, CPropertyListPage)

BEGIN_MESSAGE_MAP(CLegendPage, CPropertyListPage)
ON_BN_CLICKED(CLegendPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CLegendPage, CPropertyListPage)
ON_EVENT(CPropertyListPage, CLegendPage::kGridID, CVelmarGrid::kValueChanged, OnGridValueChanged,
         VTS_I4 VTS_I4)
ON_EVENT(CPropertyListPage, CLegendPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using LegendRecord = PlotV2Registry::LegendDefaults;

const std::vector<PropertyListBinding<LegendRecord>>& LegendBindings() {
  using Record = LegendRecord;
  // Joins three groups in order: the legend's own four switches, then the table look and header
  // row bindings, which are templates on the record type and so need LegendDefaults to have the
  // fields they name. The static list is built once, on the first call.
  static const std::vector<PropertyListBinding<Record>> rows = CLegendPage::Join({
      {
          {.row = {L"Show Trace Name", CPropertyListPage::kCheckRow},
           .check = &Record::m_showTraceName},
          {.row = {L"Show Solution Name", CPropertyListPage::kCheckRow},
           .check = &Record::m_showSolutionName},
          {.row = {L"Show Variation Key", CPropertyListPage::kCheckRow},
           .check = &Record::m_showVariationKey},
          {.row = {L"Highlight Curve on Hover", CPropertyListPage::kCheckRow},
           .check = &Record::m_highlightCurveOnHover},
      },
      TableLookBindings<Record>(),
      HeaderRowBindings<Record>(),
  });
  return rows;
}

}  // namespace

CLegendPage::CLegendPage()
    : StoredRecordPage(IDD, kGridID, LegendBindings(),
                       {&PlotV2Registry::ReadLegendDefaults, &PlotV2Registry::WriteLegendDefaults,
                        &PlotV2Registry::RestoreLegendDefaults}) {}
