#include "properties/TablePropUtil.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CTableRenderAttribute.h"
#include "properties/PropRowFlags.h"

namespace {

const wchar_t* const kTableLookBodyFontRow = L"Font";
const wchar_t* const kTableLookHeaderFontRow = L"Header Row Font";
const wchar_t* const kTableLookHeaderBackRow = L"Header Row Back Color";

}  // namespace

namespace TablePropUtil {

void AddTableLookProps(PropList& list, const CTableRenderAttribute& table,
                       bool withHeaderBackground) {
  // The common table rows, with the header rows' own put in after the body font.
  PropList common(list.GetUndoableState());
  CPlotPropertyServer::AddTableLookProps(common, table, kTableLookBodyFontRow);
  for (std::size_t i = 0; i < common.size(); ++i) {
    list.AddClone(common[i]);
    if (i != 0) continue;
    CPlotPropertyServer::AddFontButtonProp(list, table.GetTitleFontAttribute(),
                                           kTableLookHeaderFontRow);
    if (withHeaderBackground)
      list.AddColorProp(kTableLookHeaderBackRow,
                        static_cast<long>(table.GetHeaderBackgroundColor()), kEditable);
  }
}

bool ApplyTableLookProps(const CPlotPropertyServer::Props& props, CTableRenderAttribute& table) {
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == kTableLookHeaderFontRow) {
      applied =
          CPlotPropertyServer::ApplyFontButtonProp(table.GetTitleFontAttributeForEdit(), *row) ||
          applied;
    } else if (name == kTableLookHeaderBackRow) {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (!KX_ASSERT_TEXT(cp, "cp")) continue;
      table.SetHeaderBackgroundColor(cp->GetColor());
      applied = true;
    } else {
      CPlotPropertyServer::ApplyTableLookProp(table, *row, kTableLookBodyFontRow, applied);
    }
  }
  return applied;
}

}  // namespace TablePropUtil
