/*
 * Fills a table page with the stored curve styles and writes its rows back to the registry.
 * CurveColumns ties each column to a field of the curve record, while GetColumns gives the kind of
 * cell; the two lists are matched by position and must keep the same order. ReadStoredRow and
 * WriteStoredRow carry one row between the registry and the cell values through those bindings.
 */
#include "properties/CCurvePage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "plot/SettingRanges.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

IMPLEMENT_DYNAMIC(CCurvePage, CItemTablePage)

BEGIN_MESSAGE_MAP(CCurvePage, CItemTablePage)
ON_BN_CLICKED(CCurvePage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CCurvePage, CItemTablePage)
ON_EVENT(CItemTablePage, CCurvePage::kGridID, CVelmarGrid::kRightClick, OnGridRightClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using CurveRecord = PlotV2Registry::CurveDefaults;

// The record field of each column, in column order.
const std::vector<PropertyListBinding<CurveRecord>>& CurveColumns() {
  using Record = CurveRecord;
  // Each entry sets one field pointer, and its kind has to suit the cell at the same place in
  // GetColumns: text for a menu, number for a number cell, check for a checkbox. The third entry,
  // m_lineWidth, thus meets the third column, the one held to kLineWidth.
  static const std::vector<PropertyListBinding<Record>> columns = {
      {.row = {L"", CPropertyListPage::kHeadingRow}, .text = &Record::m_lineStyle},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .color = &Record::m_lineColor},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .number = &Record::m_lineWidth},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .check = &Record::m_showArrows},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .check = &Record::m_showSymbol},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .number = &Record::m_symFreq},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .text = &Record::m_symStyle},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .check = &Record::m_fillSymbol},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .color = &Record::m_symColor},
  };
  return columns;
}

}  // namespace

CCurvePage::CCurvePage() : CItemTablePage(IDD, kGridID, kNumRows) {}

const std::vector<CItemTablePage::Column>& CCurvePage::GetColumns() const {
  // Built on the first call and then kept, menu choices included. A column added here needs its
  // binding at the same place in CurveColumns.
  static const std::vector<Column> columns = {
      {CItemTablePage::kMenuColumn, MenuChoices(&GetLineStyleNames)},
      {CItemTablePage::kColorColumn},
      {CItemTablePage::kNumberColumn, {}, 2, &SettingRanges::kLineWidth},
      {CItemTablePage::kCheckColumn},
      {CItemTablePage::kCheckColumn},
      {CItemTablePage::kNumberColumn, {}, 15, &SettingRanges::kSymbolFrequency},
      {CItemTablePage::kMenuColumn, MenuChoices(&GetSymbolStyleNames)},
      {CItemTablePage::kCheckColumn},
      {CItemTablePage::kColorColumn},
  };
  return columns;
}

// The page's row number is also the registry's, with no offset between them.
void CCurvePage::ReadStoredRow(int row, Values& values) const {
  CurveRecord record;
  PlotV2Registry::Instance().ReadCurveDefaults(record, row);
  PropertyListBinding<CurveRecord>::ToValues(record, CurveColumns(), values);
}

void CCurvePage::WriteStoredRow(int row, const Values& values) const {
  // The stored row first: the fields without a column carry their stored values.
  CurveRecord record;
  PlotV2Registry::Instance().ReadCurveDefaults(record, row);
  PropertyListBinding<CurveRecord>::FromValues(values, CurveColumns(), record);
  PlotV2Registry::Instance().WriteCurveDefaults(record, row);
}

void CCurvePage::RestoreStored() const { PlotV2Registry::Instance().RestoreCurveDefaults(); }
