// The rows that recur across servers: font buttons, integer numbers and line style menus.
#include <climits>
#include <cmath>

#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "plot/FontAttribute.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/PlotEnumNames.h"

void CPlotPropertyServer::AddFontButtonProp(PropList& list, const FontAttribute& font,
                                            const AString& name) {
  const COLORREF color = font.GetColor();
  list.AddButtonProp(name,
                     new CFontButtonClient(font.GetLogFont(), GetRValue(color), GetGValue(color),
                                           GetBValue(color)),
                     AString(), MakePropFlags(256));
}

bool CPlotPropertyServer::ApplyFontButtonProp(FontAttribute& font, const Property& row) {
  const auto* button = dynamic_cast<const ButtonProp*>(&row);
  const auto* client =
      button ? dynamic_cast<const CFontButtonClient*>(button->GetClient()) : nullptr;
  if (!client) return false;
  // Plot texts are drawn level and plain whatever the font dialog offered.
  LOGFONTA logFont = client->GetLogFont();
  logFont.lfEscapement = 0;
  logFont.lfOrientation = 0;
  logFont.lfUnderline = 0;
  logFont.lfStrikeOut = 0;
  font.Set(logFont);
  font.SetColor(RGB(client->GetRed(), client->GetGreen(), client->GetBlue()));
  return true;
}

void CPlotPropertyServer::AddIntNumberProp(PropList& list, int value, const AString& name,
                                           PropFlags flags) {
  list.AddNumberProp(name, static_cast<double>(value), true, Units::knone, flags);
}

bool CPlotPropertyServer::GetIntFromNumberProp(int& value, const Property& row) {
  const auto* number = dynamic_cast<const NumberProp*>(&row);
  if (!number) return false;
  const double truncated = std::trunc(number->GetNumber());
  // A number no int holds is no integer of any row.
  if (!(truncated >= INT_MIN && truncated <= INT_MAX)) return false;
  value = static_cast<int>(truncated);
  return true;
}

void CPlotPropertyServer::AddLineStyleMenuProp(PropList& list, ELineStyle style,
                                               const AString& name, PropFlags flags) {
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
