/*
 * Supplies CItemTablePage with what is particular to axes: the grid columns, the record field
 * behind each column, and the calls that read, write and restore the stored defaults. A row index
 * picks an axis name, and NamedItemRows moves that name's record to or from the cell values
 * through the field bindings. The two column tables have to stay parallel, since a binding's place
 * decides its column.
 */
#include "properties/CAxisPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

IMPLEMENT_DYNAMIC(CAxisPage, CItemTablePage)

BEGIN_MESSAGE_MAP(CAxisPage, CItemTablePage)
ON_BN_CLICKED(CAxisPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAxisPage, CItemTablePage)
ON_EVENT(CItemTablePage, CAxisPage::kGridID, CVelmarGrid::kRightClick, OnGridRightClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
ON_EVENT(CItemTablePage, CAxisPage::kGridID, CVelmarGrid::kButtonClick, OnGridButtonClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using AxisRecord = PlotV2Registry::AxisDefaults;

// The record field of each column, in column order.
const std::vector<PropertyListBinding<AxisRecord>>& AxisColumns() {
  using Record = AxisRecord;
  // Five bindings for the five grid columns. The last names no record field, because the font is
  // already bound to the button column before it.
  static const std::vector<PropertyListBinding<Record>> columns = {
      {.row = {L"", CPropertyListPage::kHeadingRow}, .text = &Record::m_name},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .color = &Record::m_axisColor},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .color = &Record::m_textColor},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .font = &Record::m_textFont},
      {.row = {L"", CPropertyListPage::kHeadingRow}},
  };
  return columns;
}

}  // namespace

CAxisPage::CAxisPage() : CItemTablePage(IDD, kGridID, kNumRows) {}

const std::vector<CItemTablePage::Column>& CAxisPage::GetColumns() const {
  static const std::vector<Column> columns = {
      {CItemTablePage::kNameColumn},     {CItemTablePage::kColorColumn},
      {CItemTablePage::kColorColumn},    {CItemTablePage::kFontButtonColumn},
      {CItemTablePage::kFontTextColumn},
  };
  return columns;
}

void CAxisPage::ReadStoredRow(int row, Values& values) const {
  // The row indexes the name table directly, so the table needs a name for each of the kNumRows
  // rows.
  NamedItemRows<AxisRecord>::Read(PlotNameTables::AxisNames()[row],
                                  &PlotV2Registry::ReadAxisDefaults, AxisColumns(), values);
}

void CAxisPage::WriteStoredRow(int row, const Values& values) const {
  NamedItemRows<AxisRecord>::Write(PlotNameTables::AxisNames()[row],
                                   &PlotV2Registry::WriteAxisDefaults, AxisColumns(), values);
}

void CAxisPage::RestoreStored() const { PlotV2Registry::Instance().RestoreAxisDefaults(); }
