#include "properties/ContourPropRows.h"

#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CColorMapSettings.h"
#include "properties/PropRowFlags.h"
#include "properties/ScaleValuesEditBtnClient.h"

namespace {

// A row that does not apply to the settings as they are.
constexpr PropFlags kNotApplicable = MakePropFlags(11);

// The names a settings class lists through its static getter.
template <class Getter>
std::vector<AString> ContourNames(Getter get) {
  std::vector<AString> names;
  get(names);
  return names;
}

}  // namespace

void AddColorMapProps(PropList& list, const CColorMapSettings& settings, bool listAll) {
  const bool spectrum = settings.GetColorMapType() == CColorMapSettings::kSpectrum;
  list.AddMenuProp(L"Colormap Type", ContourNames(&CColorMapSettings::GetColorMapTypeNames),
                   settings.GetColorMapTypeName(), kEditable);
  const COLORREF color = settings.GetColorMapType() == CColorMapSettings::kRamp
                             ? settings.GetRampColor()
                             : settings.GetUniformColor();
  list.AddColorProp(L"Color", static_cast<long>(color),
                    listAll || !spectrum ? kEditable : kReadOnly);
  list.AddMenuProp(L"Spectrum", ContourNames(&CColorMapSettings::GetColorSpectrumNames),
                   settings.GetColorSpectrumName(), listAll || spectrum ? kEditable : kReadOnly);
}

bool ApplyColorMapProps(const CPlotPropertyServer::Props& props, CColorMapSettings& settings) {
  bool changed = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Colormap Type") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      if (mp->GetSelectedText() == settings.GetColorMapTypeName()) continue;
      settings.SetColorMapType(mp->GetSelectedIndex());
      changed = true;
    } else if (name == L"Color") {
      const auto* cp = dynamic_cast<const ColorProp*>(row);
      if (cp == nullptr) continue;
      const bool ramp = settings.GetColorMapType() == CColorMapSettings::kRamp;
      const COLORREF current = ramp ? settings.GetRampColor() : settings.GetUniformColor();
      if (cp->GetColor() == current) continue;
      if (ramp)
        settings.SetRampColor(cp->GetColor());
      else
        settings.SetUniformColor(cp->GetColor());
      changed = true;
    } else if (name == L"Spectrum") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      if (mp->GetSelectedText() == settings.GetColorSpectrumName()) continue;
      // The spectra are numbered from 1.
      settings.SetColorSpectrum(mp->GetSelectedIndex() + 1);
      changed = true;
    }
  }
  return changed;
}

void AddAxisScalingProps(PropList& list, const CAxisScalingSettings& settings,
                         Units::FullUnitType unit, bool listAll) {
  const int type = settings.GetScaleType();
  auto flags = [&](bool applies) { return listAll || applies ? kEditable : kNotApplicable; };
  list.AddProp(kHeadingPropKind, L"Scaling", AString(), kHeading);
  list.AddMenuProp(L"Scale Type", ContourNames(&CAxisScalingSettings::GetScaleTypeNames),
                   settings.GetScaleTypeName(), kEditable);
  const bool limits = type == CAxisScalingSettings::kUserLimits;
  list.AddNumberProp(L"Min", Units::ConvertFromSI(settings.GetRangeMin(), unit), false,
                     Units::knone, flags(limits));
  list.AddNumberProp(L"Max", Units::ConvertFromSI(settings.GetRangeMax(), unit), false,
                     Units::knone, flags(limits));
  const bool values = type == CAxisScalingSettings::kSpecifyValues;
  list.AddNumberProp(L"Num. Contours", settings.GetNumDivisions(), true, Units::knone,
                     flags(!values));
  // The levels as the settings give them (a copy: asking may regenerate them).
  CAxisScalingSettings levels = settings;
  list.AddButtonProp(L"Values", new ScaleValuesEditBtnClient(levels.GetUserLevels(), unit),
                     AString(), flags(values));
  const std::vector<AString> spacing = ContourNames(&CAxisScalingSettings::GetLevelSpacingNames);
  const std::size_t position = settings.IsLog() ? 1 : 0;
  list.AddMenuProp(L"Scaling", spacing, position < spacing.size() ? spacing[position] : AString(),
                   flags(!values));
}

bool ApplyAxisScalingProps(const CPlotPropertyServer::Props& props, CAxisScalingSettings& settings,
                           Units::FullUnitType unit) {
  bool applied = false;
  for (const Property* row : props) {
    const AString& name = row->PropertyName();
    if (name == L"Scale Type") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (!KX_ASSERT(mp)) continue;
      settings.SetScaleType(mp->GetSelectedIndex());
      // Given values start as the levels the settings gave so far, as many as the contours:
      // a list of another length would refuse the switch.
      if (mp->GetSelectedIndex() == CAxisScalingSettings::kSpecifyValues) settings.GetUserLevels();
    } else if (name == L"Min" || name == L"Max") {
      const auto* np = dynamic_cast<const NumberProp*>(row);
      if (!KX_ASSERT(np)) continue;
      const double value = Units::ConvertToSI(np->GetNumber(), unit);
      if (name == L"Min")
        settings.SetMinMax(value, settings.GetRangeMax());
      else
        settings.SetMinMax(settings.GetRangeMin(), value);
    } else if (name == L"Num. Contours") {
      const auto* np = dynamic_cast<const NumberProp*>(row);
      if (!KX_ASSERT(np)) continue;
      // Truncated toward zero; a negative count reads as 0, which the settings refuse.
      const double count = np->GetNumber();
      settings.SetNumDivisions(count > 0 ? static_cast<unsigned>(count) : 0u);
    } else if (name == L"Values") {
      const auto* button = dynamic_cast<const ButtonProp*>(row);
      if (button == nullptr) continue;
      const auto* pClient = dynamic_cast<const ScaleValuesEditBtnClient*>(button->GetClient());
      if (!KX_ASSERT(pClient)) continue;
      const std::vector<double>& levels = pClient->GetScaleValues();
      // The list gives as many levels as it holds: the number of contours follows it, and the
      // settings' own check says when that number is out of range.
      settings.SetUserLevels(levels);
      settings.SetNumDivisions(static_cast<unsigned>(levels.size()));
    } else if (name == L"Scaling") {
      const auto* mp = dynamic_cast<const MenuProp*>(row);
      if (mp == nullptr) continue;  // the heading of the same name
      settings.SetLog(mp->GetSelectedIndex() == 1);
    } else {
      continue;
    }
    applied = true;
  }
  return applied;
}
