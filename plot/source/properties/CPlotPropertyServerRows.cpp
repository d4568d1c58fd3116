// The rows that recur across servers: font buttons, integer numbers, a table's look and line
// style menus.
#include <climits>
#include <cmath>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/SettingRanges.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/TableLookRows.h"

// The client takes the colour as three separate bytes. A COLORREF keeps red lowest, so 0x00FF8000
// is passed as red 0, green 128, blue 255; ApplyFontButtonProp joins them again with RGB.
void CPlotPropertyServer::AddFontButtonProp(PropList& list, const FontAttribute& font,
                                            const PropName& name) {
  const COLORREF color = font.GetColor();
  list.AddButtonProp(name,
                     new CFontButtonClient(font.GetLogFont(), GetRValue(color), GetGValue(color),
                                           GetBValue(color)),
                     AString(), MakePropFlags(256));
}

// Two casts decide: the row must be a button and its client a font client. A button with another
// kind of client gives false before the font is touched.
bool CPlotPropertyServer::ApplyFontButtonProp(FontAttribute& font, const Property& row) {
  const auto* button = dynamic_cast<const ButtonProp*>(&row);
  const auto* client =
      button ? dynamic_cast<const CFontButtonClient*>(button->GetClient()) : nullptr;
  if (!client) return false;
  // Plot texts are drawn level and plain whatever the font dialog offered.
  LOGFONTA logFont = client->GetLogFont();
  // The fields are cleared in a local copy, so the row's client keeps the font as it was chosen.
  logFont.lfEscapement = 0;
  logFont.lfOrientation = 0;
  logFont.lfUnderline = 0;
  logFont.lfStrikeOut = 0;
  font.Set(logFont);
  font.SetColor(RGB(client->GetRed(), client->GetGreen(), client->GetBlue()));
  return true;
}

// A double holds every 32-bit int exactly, so GetIntFromNumberProp reads back the same value.
void CPlotPropertyServer::AddIntNumberProp(PropList& list, int value, const PropName& name,
                                           PropFlags flags) {
  list.AddNumberProp(name, static_cast<double>(value), true, Units::knone, flags);
}

// Truncation makes 2.9 into 2 and -2.9 into -2. On false, value keeps what the caller put there.
bool CPlotPropertyServer::GetIntFromNumberProp(int& value, const Property& row) {
  const auto* number = dynamic_cast<const NumberProp*>(&row);
  if (!number) return false;
  // Truncating before the range test lets 2147483647.9 pass as INT_MAX, while 2147483648 is
  // refused. The test below is written as a negated "inside" so that NaN, which fails both
  // comparisons, is refused too; converting it to int would be undefined.
  const double truncated = std::trunc(number->GetNumber());
  // A number no int holds is no integer of any row.
  if (!(truncated >= INT_MIN && truncated <= INT_MAX)) return false;
  value = static_cast<int>(truncated);
  return true;
}

// The cast is tested first, so a row of another kind never reaches the range and posts no message.
bool CPlotPropertyServer::GetSettingFromNumberProp(int& value, const Property& row,
                                                   const SettingRange& range) {
  const auto* number = dynamic_cast<const NumberProp*>(&row);
  return number && range.Take(number->GetNumber(), value);
}

// The range writes an int, hence the local variable; width is assigned only on success. The cast
// relies on kLineWidth admitting no negative number, which would wrap to a huge width.
bool CPlotPropertyServer::GetLineWidthFromNumberProp(unsigned& width, const Property& row) {
  int typed = 0;
  if (!GetSettingFromNumberProp(typed, row, SettingRanges::kLineWidth)) return false;
  width = static_cast<unsigned>(typed);
  return true;
}

namespace {

// The colour rows of a table's look, with where each goes.
struct TableColorRow {
  TableLookRow id;
  // Getter and setter are kept as member pointers so that one piece of code lists and applies
  // every colour.
  COLORREF (CTableRenderAttribute::*get)() const;
  void (CTableRenderAttribute::*set)(COLORREF);
};
// AddTableLookProps picks these by position: 0 back, 1 border, 2 grid. Keep the order.
const TableColorRow kTableColorRows[] = {
    {TableLookRow::kBackColor, &CTableRenderAttribute::GetBackgroundColor,
     &CTableRenderAttribute::SetBackgroundColor},
    {TableLookRow::kBorderColor, &CTableRenderAttribute::GetBorderLineColor,
     &CTableRenderAttribute::SetBorderLineColor},
    {TableLookRow::kGridColor, &CTableRenderAttribute::GetGridLineColor,
     &CTableRenderAttribute::SetGridLineColor},
};

// The width rows of a table's look.
struct TableWidthRow {
  TableLookRow id;
  int (CTableRenderAttribute::*get)() const;
  void (CTableRenderAttribute::*set)(int);
};
// Also picked by position: 0 border, 1 grid.
const TableWidthRow kTableWidthRows[] = {
    {TableLookRow::kBorderWidth, &CTableRenderAttribute::GetBorderLineWidth,
     &CTableRenderAttribute::SetBorderLineWidth},
    {TableLookRow::kGridLineWidth, &CTableRenderAttribute::GetGridLineWidth,
     &CTableRenderAttribute::SetGridLineWidth},
};

}  // namespace

void CPlotPropertyServer::AddTableLookProps(PropList& list, const CTableRenderAttribute& table,
                                            const AString& fontName) {
  const auto addColor = [&](const TableColorRow& row) {
    list.AddColorProp(kTableLookRows[row.id], static_cast<long>((table.*row.get)()), kEditable);
  };
  const auto addWidth = [&](const TableWidthRow& row) {
    AddIntNumberProp(list, (table.*row.get)(), kTableLookRows[row.id], kEditable);
  };
  // The row carries the fixed id with the table's own label, so it is recognised by id whatever
  // the label says.
  AddFontButtonProp(list, table.GetFontAttribute(),
                    PropName(static_cast<int>(TableLookRow::kBodyFont), fontName));
  // Colours and widths alternate in the listing, so the entries are picked one by one instead of
  // looping over each array.
  addColor(kTableColorRows[0]);
  addColor(kTableColorRows[1]);
  addWidth(kTableWidthRows[0]);
  addColor(kTableColorRows[2]);
  addWidth(kTableWidthRows[1]);
}

// The result says whether the row belongs to the table's look, applied whether it changed
// anything. Since applied is only ever raised, one flag can gather a whole batch of rows; the
// caller sets it to false before the first.
bool CPlotPropertyServer::ApplyTableLookProp(CTableRenderAttribute& table, const Property& row,
                                             const AString& fontName, bool& applied) {
  // For a row without id this is a first answer by label. If fontName is "Title Font", a row so
  // labelled becomes the font row, while one bearing the font row's listed label gets kNoPropId,
  // matches nothing below and gives false.
  TableLookRow id = kTableLookRows.Of(row);
  // Each table labels its body font as it names it: a row made from a label alone is the font
  // row by that label only.
  if (row.GetId() == kNoPropId)
    id = row.PropertyName() == fontName  ? TableLookRow::kBodyFont
         : id == TableLookRow::kBodyFont ? static_cast<TableLookRow>(kNoPropId)
                                         : id;
  if (id == TableLookRow::kBodyFont) {
    const bool pClient = ApplyFontButtonProp(table.GetFontAttributeForEdit(), row);
    // Keeps an earlier success: if a colour row has set applied and this font row is of the wrong
    // kind, applied stays true.
    applied = KX_ASSERT(pClient) || applied;
    return true;
  }
  for (const TableColorRow& colorRow : kTableColorRows) {
    if (id != colorRow.id) continue;
    const auto* cp = dynamic_cast<const ColorProp*>(&row);
    if (KX_ASSERT(cp)) {
      (table.*colorRow.set)(cp->GetColor());
      applied = true;
    }
    return true;
  }
  for (const TableWidthRow& widthRow : kTableWidthRows) {
    if (id != widthRow.id) continue;
    const auto* np = dynamic_cast<const NumberProp*>(&row);
    int width = 0;
    // The check comes first so that a null np is not dereferenced. A width outside the range
    // leaves the table's old width in place, yet the row still counts as recognised.
    if (KX_ASSERT(np) && GetSettingFromNumberProp(width, *np, SettingRanges::kLineWidth)) {
      (table.*widthRow.set)(width);
      applied = true;
    }
    return true;
  }
  return false;
}

// The current style is marked by its name but read back by position in GetLineStyleFromMenuProp,
// so the order of GetLineStyleNames has to agree with LineStyleFromMenuIndex.
void CPlotPropertyServer::AddLineStyleMenuProp(PropList& list, ELineStyle style,
                                               const PropName& name, PropFlags flags) {
  std::vector<AString> names;
  GetLineStyleNames(names);
  list.AddMenuProp(name, names, LineStyleToString(style), flags);
}

bool CPlotPropertyServer::GetLineStyleFromMenuProp(ELineStyle& style, const Property& row) {
  const auto* menu = dynamic_cast<const MenuProp*>(&row);
  if (!menu) return false;
  style = LineStyleFromMenuIndex(menu->GetSelectedIndex());
  return true;
}
