#include "properties/CLegendPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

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
  static const std::vector<PropertyListBinding<Record>> rows = {
      {.row = {L"Show Trace Name", CPropertyListPage::kCheckRow},
       .check = &Record::m_showTraceName},
      {.row = {L"Show Solution Name", CPropertyListPage::kCheckRow},
       .check = &Record::m_showSolutionName},
      {.row = {L"Show Variation Key", CPropertyListPage::kCheckRow},
       .check = &Record::m_showVariationKey},
      {.row = {L"Highlight Curve on Hover", CPropertyListPage::kCheckRow},
       .check = &Record::m_highlightCurveOnHover},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Text Font"},
       .font = &Record::m_textFont},
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_bgColor},
      {.row = {L"Border Line Color", CPropertyListPage::kColorRow},
       .color = &Record::m_borderLineColor},
      {.row = {L"Border Line Width", CPropertyListPage::kNumberRow, nullptr, {}, 2},
       .number = &Record::m_borderLineWidth},
      {.row = {L"Grid Color", CPropertyListPage::kColorRow}, .color = &Record::m_gridColor},
      {.row = {L"Header Row", CPropertyListPage::kHeadingRow}},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textTitleColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Font"},
       .font = &Record::m_textTitleFont},
  };
  return rows;
}

}  // namespace

CLegendPage::CLegendPage() : CPropertyListPage(IDD, kGridID) {}

const std::vector<CPropertyListPage::Row>& CLegendPage::GetRows() const {
  static const std::vector<Row> rows = PropertyListBinding<LegendRecord>::RowsOf(LegendBindings());
  return rows;
}

void CLegendPage::ReadStored(Values& values) const {
  PropertyListBinding<LegendRecord>::ReadStored(&PlotV2Registry::ReadLegendDefaults,
                                                LegendBindings(), values);
}

void CLegendPage::WriteStored(const Values& values) const {
  PropertyListBinding<LegendRecord>::WriteStored(&PlotV2Registry::ReadLegendDefaults,
                                                 &PlotV2Registry::WriteLegendDefaults,
                                                 LegendBindings(), values);
}

void CLegendPage::RestoreStored() const { PlotV2Registry::Instance().RestoreLegendDefaults(); }
