/*
 * Lists a table's look rows and applies changed ones back to the table. The shared rows go through
 * CPlotPropertyServer, while the header row's font and background are handled here. Both
 * directions identify rows by kTableLookRows, so the labels it holds must be the ones used on each
 * side.
 */
#include "properties/TablePropUtil.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CTableRenderAttribute.h"
#include "properties/PropRowFlags.h"
#include "properties/TableLookRows.h"

namespace TablePropUtil {

void AddTableLookProps(PropList& list, const CTableRenderAttribute& table,
                       bool withHeaderBackground) {
  // The common table rows, with the header rows' own put in after the body font.
  PropList common(list.GetUndoableState());
  CPlotPropertyServer::AddTableLookProps(common, table,
                                         kTableLookRows.Label(TableLookRow::kBodyFont));
  for (std::size_t i = 0; i < common.size(); ++i) {
    list.AddClone(common[i]);
    // Index 0 is the body font, so the header rows follow it directly; an empty common list would
    // bring in no header rows either.
    if (i != 0) continue;
    CPlotPropertyServer::AddFontButtonProp(list, table.GetTitleFontAttribute(),
                                           kTableLookRows[TableLookRow::kHeaderFont]);
    if (withHeaderBackground)
      list.AddColorProp(kTableLookRows[TableLookRow::kHeaderBackColor],
                        static_cast<long>(table.GetHeaderBackgroundColor()), kEditable);
  }
}

bool ApplyTableLookProps(const CPlotPropertyServer::Props& props, CTableRenderAttribute& table) {
  bool applied = false;
  for (const Property* row : props) {
    const TableLookRow id = kTableLookRows.Of(*row);
    if (id == TableLookRow::kHeaderFont) {
      // The call stands left of the || so that it still runs when an earlier row has already set
      // applied.
      applied =
          CPlotPropertyServer::ApplyFontButtonProp(table.GetTitleFontAttributeForEdit(), *row) ||
          applied;
    } else if (id == TableLookRow::kHeaderBackColor) {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT_TEXT(cp, "cp")) continue;
      table.SetHeaderBackgroundColor(cp->GetColor());
      applied = true;
    } else {
      CPlotPropertyServer::ApplyTableLookProp(
          table, *row, kTableLookRows.Label(TableLookRow::kBodyFont), applied);
    }
  }
  return applied;
}

}  // namespace TablePropUtil
