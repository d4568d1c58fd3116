/*
 * Lists the plot-wide data table settings as property rows and writes edited rows back into a
 * clone of the same attribute. Listing reads the document's attribute and asks the table's
 * mediator which optional rows make sense at the moment. Applying matches each incoming row to an
 * id through the shared row table, changes the clone and records change bits for the owner in the
 * command record. The table look rows are delegated to TablePropUtil in both directions.
 */
#include "properties/CDataTableDisplayTypeProperty.h"

#include <algorithm>

#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/CGotoPageButtonClient.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/TablePropUtil.h"

namespace {

// The rows of the data table's own tab.
enum class DataTableRow : int {
  // Ids start one past the block's base and count on from there, so kShowVariationKey is
  // kDataTableRowBlock + 9.
  kShowGlobalMinMax = kDataTableRowBlock + 1,
  kShowLocalMinMax,
  kShowPareTo,
  kTranspose,
  kNumDataPerPage,
  kGotoPage,
  kShowTraceName,
  kShowSolutionName,
  kShowVariationKey,
};
// ListProps takes its labels from this table and the apply step finds a row's id through it, so a
// label changed here changes for both.
constexpr auto kDataTableRows = MakePropRows<DataTableRow>({
    {DataTableRow::kShowGlobalMinMax, L"Show Global Min-Max"},
    {DataTableRow::kShowLocalMinMax, L"Show Local Min-Max"},
    {DataTableRow::kShowPareTo, L"Show Pare To"},
    {DataTableRow::kTranspose, L"Transpose"},
    {DataTableRow::kNumDataPerPage, L"Num Data Per Page"},
    {DataTableRow::kGotoPage, L"Goto Page"},
    {DataTableRow::kShowTraceName, L"Show Trace Name"},
    {DataTableRow::kShowSolutionName, L"Show Solution Name"},
    {DataTableRow::kShowVariationKey, L"Show Variation Key"},
});

}  // namespace

// The two null arguments stand for the data source and the drawing: these settings belong to the
// whole plot, not to one column.
CDataTableDisplayTypeProperty::CDataTableDisplayTypeProperty(IPlotDoc* doc)
    : DataTableTabProperty(doc, nullptr, nullptr, kDataTableTab) {}

CDataTableDisplayTypeProperty::~CDataTableDisplayTypeProperty() = default;

AString CDataTableDisplayTypeProperty::GetDisplayName() const {
  return NameAfterOwner(L"DataTableDisplayTypeProperty");
}

// Null when there is no document or when the display-type manager is not the data table's, so
// callers must test the result.
CDataTableCurveMediator* CDataTableDisplayTypeProperty::GetMediator() const {
  IPlotDoc* doc = GetPlotDoc();
  auto* manager =
      doc ? dynamic_cast<CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager()) : nullptr;
  return manager ? manager->GetDataTableMediator() : nullptr;
}

void CDataTableDisplayTypeProperty::ListProps(PropList& list, IDesignEditorInstance*, bool) {
  IPlotDoc* doc = GetPlotDoc();
  const CDataTableDisplayTypeAttribute* attribute = nullptr;
  // Without a document the pointer stays null, and the assertion below ends the listing in that
  // case too.
  if (doc) doc->GetDocAttribServer().GetAttribute(&attribute, -1);
  if (!KX_ASSERT_TEXT(attribute, "pDDTA")) return;
  CDataTableCurveMediator* mediator = GetMediator();

  // The three mark rows depend on the current data and are left out when there is no mediator; the
  // rows further down that show plain attribute values are listed regardless.
  if (mediator && mediator->HasRealColumn())
    list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowGlobalMinMax],
                         attribute->m_showGlobalMinMax, kEditable);
  if (mediator && mediator->IsRangeFilterActive())
    list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowLocalMinMax],
                         attribute->m_showLocalMinMax, kEditable);
  if (mediator && mediator->IsPareToActive())
    list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowPareTo], attribute->m_showPareTo,
                         kEditable);
  list.AddCheckboxProp(kDataTableRows[DataTableRow::kTranspose], attribute->m_transposeTable,
                       kEditable);
  AddIntNumberProp(list, attribute->m_numDataPerPage, kDataTableRows[DataTableRow::kNumDataPerPage],
                   kEditable);
  CDataTableDrawing* table = mediator ? mediator->GetDataTableDrawing() : nullptr;
  // With a single page there is nowhere to go, so no button is made. The client is given the page
  // that is current at listing time.
  if (table && table->GetNumPages() > 1)
    list.AddButtonProp(kDataTableRows[DataTableRow::kGotoPage],
                       new CGotoPageButtonClient(table->GetCurrentPage(), table), AString(),
                       kEditable);
  list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowTraceName], attribute->m_showTraceName,
                       kEditable);
  list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowSolutionName],
                       attribute->m_showSolutionName, kEditable);
  list.AddCheckboxProp(kDataTableRows[DataTableRow::kShowVariationKey],
                       attribute->m_showVariationName, kEditable);
  TablePropUtil::AddTableLookProps(list, attribute->m_tableRenderAttribute, true);
}

bool CDataTableDisplayTypeProperty::ApplyToAttributeWithCommand(IVelmarCommand*,
                                                                IPlotAttribute& clone,
                                                                const Props& props,
                                                                CPlotVelmarCommandInfo* record,
                                                                long ownerID) {
  auto* attribute = dynamic_cast<CDataTableDisplayTypeAttribute*>(&clone);
  if (!KX_ASSERT_TEXT(attribute, "pDDTA")) return false;
  // The look rows' outcome is kept apart from tableRowApplied, so an edit of the look alone does
  // not raise kTableChangedBit below.
  bool result = TablePropUtil::ApplyTableLookProps(props, attribute->m_tableRenderAttribute);

  // The command record may be null; the clone is then still edited and only the change bits are
  // lost.
  const auto flag = [&](std::size_t bit) {
    if (record) record->SetOwnerChangeFlag(ownerID, bit);
  };
  bool tableRowApplied = false;
  for (const Property* row : props) {
    const DataTableRow id = kDataTableRows.Of(*row);
    const auto* cp = dynamic_cast<const CheckboxProp*>(row);
    bool* changedOnly = nullptr;  // a flag stored only when it changes
    bool* stored = nullptr;       // a flag stored as it comes
    // At most one of the two pointers is set here. A row that matches no case leaves both null
    // and, unless a branch below takes it by id, is passed over.
    switch (id) {
      case DataTableRow::kShowGlobalMinMax:
        changedOnly = &attribute->m_showGlobalMinMax;
        break;
      case DataTableRow::kShowLocalMinMax:
        changedOnly = &attribute->m_showLocalMinMax;
        break;
      case DataTableRow::kShowPareTo:
        changedOnly = &attribute->m_showPareTo;
        break;
      case DataTableRow::kShowTraceName:
        stored = &attribute->m_showTraceName;
        break;
      case DataTableRow::kShowSolutionName:
        stored = &attribute->m_showSolutionName;
        break;
      case DataTableRow::kShowVariationKey:
        stored = &attribute->m_showVariationName;
        break;
      // The transposition and the rows per page need more than storing a flag and are handled by
      // id below; the button carries no value to store.
      case DataTableRow::kGotoPage:
      case DataTableRow::kNumDataPerPage:
      case DataTableRow::kTranspose:
        break;  // not a row this apply takes
    }

    if (id == DataTableRow::kTranspose) {
      // An unchanged value is skipped, so resending the row does not make the table forget its
      // column widths.
      if (!KX_ASSERT_TEXT(cp, "cp") || cp->IsChecked() == attribute->m_transposeTable) continue;
      attribute->m_transposeTable = cp->IsChecked();
      // Transposing swaps rows and columns, so both the page layout and the widths kept for the
      // former columns have to be worked out again.
      flag(CDataTableCurveMediator::kRowsPerPageChangedBit);
      flag(CDataTableDrawing::kForgetColumnWidthsBit);
      tableRowApplied = true;
    } else if (changedOnly || stored) {
      if (!KX_ASSERT_TEXT(cp, "cp")) continue;
      // Marks that keep their value do not count as an edit. The three name rows have no such
      // test: even an unchanged one counts as applied and raises kTableChangedBit.
      if (changedOnly && cp->IsChecked() == *changedOnly) continue;
      *(changedOnly ? changedOnly : stored) = cp->IsChecked();
      tableRowApplied = true;
    } else if (id == DataTableRow::kNumDataPerPage) {
      // A page holds at least the extra rows (marks and characteristics) beside its data.
      CDataTableCurveMediator* mediator = GetMediator();
      CDataTableDrawing* table = mediator ? mediator->GetDataTableDrawing() : nullptr;
      const int extraRows = table ? table->CountExtraRows() : 0;
      // The larger lower bound wins: if the setting allowed 10 and the table had 12 extra rows,
      // the range would start at 12. Without a table extraRows is 0.
      const SettingRange range{std::max(extraRows, SettingRanges::kDataPerPage.Lowest()),
                               SettingRanges::kDataPerPage.Highest(),
                               AttributeMessages::kNumberOutOfRange};
      int rows = 0;
      // A value that is not accepted leaves both the attribute and the change bits untouched.
      if (!GetSettingFromNumberProp(rows, *row, range)) continue;
      attribute->m_numDataPerPage = rows;
      flag(CDataTableCurveMediator::kRowsPerPageChangedBit);
      tableRowApplied = true;
    }
  }
  // Raised once after the loop, however many rows were applied.
  if (tableRowApplied) flag(CDataTableCurveMediator::kTableChangedBit);
  return result || tableRowApplied;
}

int CDataTableDisplayTypeProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  CDataTableDisplayTypeAttribute* attribute =
      AttributeForEdit<CDataTableDisplayTypeAttribute>(GetPlotDoc(), -1);
  if (KX_ASSERT_TEXT(attribute, "pDDTA")) attributes.push_back(attribute);
  // The count covers the whole vector, including entries the caller had already put in it.
  return static_cast<int>(attributes.size());
}
