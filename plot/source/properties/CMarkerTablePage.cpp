#include "properties/CMarkerTablePage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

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

const std::vector<PropertyListBinding<MarkerTableRecord>>& MarkerTableBindings() {
  using Record = MarkerTableRecord;
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Text Font"},
       .font = &Record::m_textFont},
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_bgColor},
      {.row = {L"Border Line Color", CPropertyListPage::kColorRow},
       .color = &Record::m_borderLineColor},
      {.row = {L"Border Line Width", CPropertyListPage::kNumberRow, nullptr, {}, 2},
       .number = &Record::m_borderLineWidth},
      {.row = {L"Grid Color", CPropertyListPage::kColorRow}, .color = &Record::m_gridColor},
      {.row = {L"Grid Line Width", CPropertyListPage::kNumberRow, nullptr, {}, 1},
       .number = &Record::m_gridLineWidth},
      {.row = {L"Header Row", CPropertyListPage::kHeadingRow}},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textTitleColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Font"},
       .font = &Record::m_textTitleFont},
  };
  return rows;
}

}  // namespace

CMarkerTablePage::CMarkerTablePage() : CPropertyListPage(IDD, kGridID) {}

const std::vector<CPropertyListPage::Row>& CMarkerTablePage::GetRows() const {
  static const std::vector<Row> rows =
      PropertyListBinding<MarkerTableRecord>::RowsOf(MarkerTableBindings());
  return rows;
}

void CMarkerTablePage::ReadStored(Values& values) const {
  PropertyListBinding<MarkerTableRecord>::ReadStored(&PlotV2Registry::ReadMarkerTableDefaults,
                                                     MarkerTableBindings(), values);
}

void CMarkerTablePage::WriteStored(const Values& values) const {
  PropertyListBinding<MarkerTableRecord>::WriteStored(&PlotV2Registry::ReadMarkerTableDefaults,
                                                      &PlotV2Registry::WriteMarkerTableDefaults,
                                                      MarkerTableBindings(), values);
}

void CMarkerTablePage::RestoreStored() const {
  PlotV2Registry::Instance().RestoreMarkerTableDefaults();
}
