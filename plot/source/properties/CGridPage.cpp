/*
 * Shows the stored defaults of nine grid kinds as a table of name, line style and line colour, and
 * leaves loading, saving, copying and pasting to CItemTablePage. The base calls the row hooks with
 * a row number; they look up that row's grid name and pass it to NamedItemRows with the registry's
 * read or write method and the field bindings.
 */
#include "properties/CGridPage.h"

#include "kxface/grid/CVelmarGrid.h"
#include "mfc/cmd/EventSink.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

IMPLEMENT_DYNAMIC(CGridPage, CItemTablePage)

BEGIN_MESSAGE_MAP(CGridPage, CItemTablePage)
ON_BN_CLICKED(CGridPage::kRestoreID, OnRestoreDefaults)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGridPage, CItemTablePage)
ON_EVENT(CItemTablePage, CGridPage::kGridID, CVelmarGrid::kRightClick, OnGridRightClick,
         VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

using GridRecord = PlotV2Registry::GridDefaults;

// The record field of each column, in column order.
const std::vector<PropertyListBinding<GridRecord>>& GridColumns() {
  using Record = GridRecord;
  // Must stay in step with GetColumns: entry 1 is the line style here and the menu column there,
  // so a column added or moved in one list has to change in the other.
  static const std::vector<PropertyListBinding<Record>> columns = {
      {.row = {L"", CPropertyListPage::kHeadingRow}, .text = &Record::m_name},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .text = &Record::m_lineStyle},
      {.row = {L"", CPropertyListPage::kHeadingRow}, .color = &Record::m_lineColor},
  };
  return columns;
}

}  // namespace

CGridPage::CGridPage() : CItemTablePage(IDD, kGridID, kNumRows) {}

const std::vector<CItemTablePage::Column>& CGridPage::GetColumns() const {
  static const std::vector<Column> columns = {
      {CItemTablePage::kNameColumn},
      {CItemTablePage::kMenuColumn, MenuChoices(&GetLineStyleNames)},
      {CItemTablePage::kColorColumn},
  };
  return columns;
}

// The row indexes GridNames directly, so that table needs an entry for each row from 0 to kNumRows
// - 1, which is 8.
void CGridPage::ReadStoredRow(int row, Values& values) const {
  NamedItemRows<GridRecord>::Read(PlotNameTables::GridNames()[row],
                                  &PlotV2Registry::ReadGridDefaults, GridColumns(), values);
}

void CGridPage::WriteStoredRow(int row, const Values& values) const {
  NamedItemRows<GridRecord>::Write(PlotNameTables::GridNames()[row],
                                   &PlotV2Registry::WriteGridDefaults, GridColumns(), values);
}

// Resets the store only; OnRestoreDefaults in the base reloads the cells afterwards.
void CGridPage::RestoreStored() const { PlotV2Registry::Instance().RestoreGridDefaults(); }
