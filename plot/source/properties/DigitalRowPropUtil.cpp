/*
 * Turns the render and digital attributes of one curve into property rows, and edited rows back
 * into clones of those attributes. AddHeadRows looks both attributes up by the ID of the curve's
 * source and hands them out; AddLineRows takes them as references, so it belongs after a true
 * answer. On the way back the two apply functions each walk the whole row list and pick out their
 * own rows, so one list can be passed to both. kDigitalRows gives the rows their identity in both
 * directions.
 */
#include "properties/DigitalRowPropUtil.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "kxpost/column/Column.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a digital row (its enum display scheme's is the curve server's).
enum class DigitalRow : int {
  // Numbers run on from the start of the block, so kTraceType is kDigitalRowBlock + 2 and
  // kSymbolColor is kDigitalRowBlock + 8. A row inserted in the middle shifts the numbers of those
  // after it.
  kName = kDigitalRowBlock + 1,
  kTraceType,
  kDataRepresentation,
  kColor,
  kLineWidth,
  kSymbolStyle,
  kFillSymbol,
  kSymbolColor,
};
constexpr auto kDigitalRows = MakePropRows<DigitalRow>({
    {DigitalRow::kName, L"Name"},
    {DigitalRow::kTraceType, L"Trace Type"},
    {DigitalRow::kDataRepresentation, L"Data Representation"},
    {DigitalRow::kColor, L"Color"},
    {DigitalRow::kLineWidth, L"Line Width"},
    {DigitalRow::kSymbolStyle, L"Symbol Style"},
    {DigitalRow::kFillSymbol, L"Fill Symbol"},
    {DigitalRow::kSymbolColor, L"Symbol Color"},
});

}  // namespace

namespace {

// A drawing without a source and a source without a Y column both count as kUnknownParam, so
// callers need no null checks of their own.
val::ParameterType YType(const CurveDrawing& drawing) {
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  const Column* y = source != nullptr ? source->GetYColumn() : nullptr;
  return y != nullptr ? y->GetParameterType() : val::kUnknownParam;
}

// T selects which attribute is looked up. The answer is null when there is no document or no
// source, and callers test for that.
template <class T>
const T* SourceAttribute(IPlotDoc* doc, const CurveDrawing& drawing) {
  const T* attribute = nullptr;
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  if (doc != nullptr && source != nullptr)
    doc->GetDocAttribServer().GetAttribute(&attribute, source->GetID());
  return attribute;
}

}  // namespace

bool DigitalRowPropUtil::IsEnumSignal(const CurveDrawing& drawing) {
  return YType(drawing) == val::kEnumParam;
}

bool DigitalRowPropUtil::AddHeadRows(PropList& list, IPlotDoc* doc, const CurveDrawing& drawing,
                                     const AString& name, bool record,
                                     const CurveRenderAttribute*& render,
                                     const CurveDigitalAttribute*& digital) {
  // Both out parameters are written before the test, so after a false answer one of them may still
  // be non-null.
  render = SourceAttribute<CurveRenderAttribute>(doc, drawing);
  digital = SourceAttribute<CurveDigitalAttribute>(doc, drawing);
  if (render == nullptr || digital == nullptr) return false;
  list.AddTextProp(kDigitalRows[DigitalRow::kName], name, kReadOnly);

  std::vector<AString> traceTypes;
  std::vector<AString> representations;
  // A record gets the same two trace types whatever its column holds, while the type of the Y
  // column narrows both menus of a signal.
  if (record) {
    traceTypes = {DigitalTraceTypeToString(kDTT_EVENT), DigitalTraceTypeToString(kDTT_LITERAL)};
    GetDataRepresentationNames(representations);
  } else {
    GetDigitalTraceTypeNames(traceTypes, YType(drawing));
    GetDataRepresentationNames(representations, YType(drawing));
  }
  const int traceType = digital->GetDigitalTraceType(drawing);
  KX_ASSERT_TEXT(traceType < NPIU_DIGITAL_TRACE_TYPE_SIZE, "index < NPIU_DIGITAL_TRACE_TYPE_SIZE");
  list.AddMenuProp(kDigitalRows[DigitalRow::kTraceType], traceTypes,
                   DigitalTraceTypeToString(traceType), kEditable);
  list.AddMenuProp(kDigitalRows[DigitalRow::kDataRepresentation], representations,
                   DataRepresentationToString(digital->GetDataRepresentation(drawing)), kEditable);
  return true;
}

void DigitalRowPropUtil::AddLineRows(PropList& list, const CurveRenderAttribute& render,
                                     const CurveDigitalAttribute& digital,
                                     const CurveDrawing& drawing, bool withColor) {
  const LineRenderAttribute& line = render.GetLineRenderAttrib();
  if (withColor)
    list.AddColorProp(kDigitalRows[DigitalRow::kColor], static_cast<long>(line.GetColor()),
                      kEditable);
  CPlotPropertyServer::AddIntNumberProp(list, static_cast<int>(line.GetWidth()),
                                        kDigitalRows[DigitalRow::kLineWidth], kEditable);
  // Only event rows draw symbols, so for any other trace type the list ends after the line width.
  if (digital.GetDigitalTraceType(drawing) != kDTT_EVENT) return;
  ECurveSymbol symbol = render.GetCurveSymbol();
  // One symbol value is shown as two rows. It is first reduced to its solid form, which the style
  // menu is looked up with, and the former hollow state becomes the checkbox: a hollow symbol
  // shows the style of its solid twin with "Fill Symbol" unchecked.
  const bool hollow = HollowToSolidSymbol(symbol);
  AString style;
  SymbolToStyleMenu(symbol, style);
  std::vector<AString> styles;
  GetSymbolStyleNames(styles);
  list.AddMenuProp(kDigitalRows[DigitalRow::kSymbolStyle], styles, style, kEditable);
  list.AddCheckboxProp(kDigitalRows[DigitalRow::kFillSymbol], !hollow, kEditable);
  list.AddColorProp(kDigitalRows[DigitalRow::kSymbolColor],
                    static_cast<long>(render.GetSymbolColor()), kEditable);
}

int DigitalRowPropUtil::AppendAttributesForEdit(std::vector<MUndoableObject*>& attributes,
                                                IPlotDoc* doc, const IPlotDataSource* source) {
  // With no document or source nothing is appended, and the answer is the number of entries the
  // caller had already collected.
  if (doc == nullptr || source == nullptr) return static_cast<int>(attributes.size());
  AppendAttributeForEdit<CurveRenderAttribute>(doc, source->GetID(), attributes);
  AppendAttributeForEdit<CurveDigitalAttribute>(doc, source->GetID(), attributes);
  return static_cast<int>(attributes.size());
}

// Colours and width go into the clone as their rows are met. Style and fill are only gathered in
// the loop, because together they make one symbol, which is set once after all rows have been
// seen.
bool DigitalRowPropUtil::ApplyRenderRows(CurveRenderAttribute& render,
                                         const std::vector<Property*>& props) {
  LineRenderAttribute& line = render.GetLineRenderAttribForEdit();
  bool found = false;
  bool styleGiven = false;
  bool fillGiven = false;
  int style = 0;
  bool fill = true;
  for (const Property* row : props) {
    const DigitalRow id = kDigitalRows.Of(*row);
    if (!kDigitalRows.Lists(id)) continue;  // a row of another server
    switch (id) {
      case DigitalRow::kColor:
      case DigitalRow::kSymbolColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        // A row of the wrong class is reported and skipped. The continue goes on with the next row
        // of the loop, past the line that sets found, so such a row does not count as applied.
        if (!KX_ASSERT_TEXT(cp, "cp")) continue;
        if (id == DigitalRow::kColor)
          line.SetColor(cp->GetColor());
        else
          render.SetSymbolColor(cp->GetColor());
        break;
      }
      case DigitalRow::kLineWidth: {
        unsigned width = 0;
        // A row that yields no width leaves the line unchanged and does not count as found either.
        if (!CPlotPropertyServer::GetLineWidthFromNumberProp(width, *row)) continue;
        line.SetWidth(width);
        break;
      }
      case DigitalRow::kSymbolStyle: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        style = mp->GetMenuValue();
        styleGiven = true;
        break;
      }
      case DigitalRow::kFillSymbol: {
        const auto* cp = dynamic_cast<const CheckboxProp*>(row);
        if (!KX_ASSERT_TEXT(cp, "cp")) continue;
        fill = cp->IsChecked();
        fillGiven = true;
        break;
      }
      // The first and last of these belong to ApplyDigitalRows or are read-only; a list holding
      // nothing else makes this function answer false.
      case DigitalRow::kDataRepresentation:
      case DigitalRow::kName:
      case DigitalRow::kTraceType:
        continue;  // not a row this apply takes
    }
    found = true;
  }
  // An edit of one row must not reset the other half of the symbol, so the missing half is taken
  // from the current symbol. If only "Fill Symbol" arrives, unchecked, on a solid symbol,
  // currentStyle is kept and the hollow argument is !false, so the result is the hollow form of
  // the same shape. If only the style arrives, the hollow state stays as it was.
  if (styleGiven || fillGiven) {
    ECurveSymbol symbol = render.GetCurveSymbol();
    const bool hollow = HollowToSolidSymbol(symbol);
    AString text;
    const int currentStyle = SymbolToStyleMenu(symbol, text);
    render.SetCurveSymbol(
        StyleMenuToSymbol(styleGiven ? style : currentStyle, fillGiven ? !fill : hollow));
  }
  return found;
}

bool DigitalRowPropUtil::ApplyDigitalRows(CurveDigitalAttribute& digital,
                                          const std::vector<Property*>& props,
                                          const CurveDrawing& drawing,
                                          CPlotVelmarCommandInfo* record, long ownerID) {
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  // Without a source the change is still applied to the clone, but it is recorded under -1.
  const long sourceID = source != nullptr ? source->GetID() : -1;
  bool found = false;
  for (const Property* row : props) {
    const DigitalRow id = kDigitalRows.Of(*row);
    // This test also drops the rows of other servers, so no separate check against the table is
    // needed.
    if (id != DigitalRow::kTraceType && id != DigitalRow::kDataRepresentation) continue;
    const auto* mp = dynamic_cast<const MenuProp*>(row);
    if (!KX_ASSERT_TEXT(mp, "mp")) continue;
    unsigned flag = kTraceTypeFlag;
    if (id == DigitalRow::kTraceType) {
      // The selected text is converted, not its position in the menu, because records and signals
      // are offered different lists and the same position can mean different trace types.
      digital.SetDigitalTraceType(DigitalTraceTypeFromString(mp->GetSelectedText()), drawing);
    } else {
      digital.SetDataRepresentation(GetDataRepresentationType(mp->GetSelectedText()), drawing);
      flag = kRepresentationFlag;
    }
    // One entry is recorded per row applied: a list with both rows gives two entries for the same
    // source, with flags 6 and 7.
    if (record != nullptr) record->RecordEditedDataSourceWithFlag(flag, sourceID, ownerID);
    found = true;
  }
  return found;
}
