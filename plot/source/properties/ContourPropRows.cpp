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
#include "plot/SettingRanges.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/ScaleValuesEditBtnClient.h"

namespace {

// The rows of a contour's colour map and of its scaling. The scaling menu and its heading share a
// label; a row known by its label alone is taken for the menu.
enum class ContourRow : int {
  kColormapType = kContourRowBlock + 1,
  kColor,
  kSpectrum,
  kScaleType,
  kMin,
  kMax,
  kNumContours,
  kValues,
  kScaling,
  kScalingHeading,
};
constexpr auto kContourRows = MakePropRows<ContourRow>({
    {ContourRow::kColormapType, L"Colormap Type"},
    {ContourRow::kColor, L"Color"},
    {ContourRow::kSpectrum, L"Spectrum"},
    {ContourRow::kScaleType, L"Scale Type"},
    {ContourRow::kMin, L"Min"},
    {ContourRow::kMax, L"Max"},
    {ContourRow::kNumContours, L"Num. Contours"},
    {ContourRow::kValues, L"Values"},
    {ContourRow::kScaling, L"Scaling"},
    {ContourRow::kScalingHeading, L"Scaling", true},
});

}  // namespace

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
  list.AddMenuProp(kContourRows[ContourRow::kColormapType],
                   ContourNames(&CColorMapSettings::GetColorMapTypeNames),
                   settings.GetColorMapTypeName(), kEditable);
  const COLORREF color = settings.GetColorMapType() == CColorMapSettings::kRamp
                             ? settings.GetRampColor()
                             : settings.GetUniformColor();
  list.AddColorProp(kContourRows[ContourRow::kColor], static_cast<long>(color),
                    listAll || !spectrum ? kEditable : kReadOnly);
  list.AddMenuProp(kContourRows[ContourRow::kSpectrum],
                   ContourNames(&CColorMapSettings::GetColorSpectrumNames),
                   settings.GetColorSpectrumName(), listAll || spectrum ? kEditable : kReadOnly);
}

bool ApplyColorMapProps(const CPlotPropertyServer::Props& props, CColorMapSettings& settings) {
  bool changed = false;
  for (const Property* row : props) {
    switch (kContourRows.Of(*row)) {
      case ContourRow::kColormapType: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        if (mp->GetSelectedText() == settings.GetColorMapTypeName()) continue;
        settings.SetColorMapType(mp->GetSelectedIndex());
        changed = true;
        break;
      }
      case ContourRow::kColor: {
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
        break;
      }
      case ContourRow::kSpectrum: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        if (mp->GetSelectedText() == settings.GetColorSpectrumName()) continue;
        // The spectra are numbered from 1.
        settings.SetColorSpectrum(mp->GetSelectedIndex() + 1);
        changed = true;
        break;
      }
      case ContourRow::kMax:
      case ContourRow::kMin:
      case ContourRow::kNumContours:
      case ContourRow::kScaleType:
      case ContourRow::kScalingHeading:
      case ContourRow::kScaling:
      case ContourRow::kValues:
        break;  // not a row this apply takes
    }
  }
  return changed;
}

void AddAxisScalingProps(PropList& list, const CAxisScalingSettings& settings,
                         Units::FullUnitType unit, bool listAll) {
  const int type = settings.GetScaleType();
  auto flags = [&](bool applies) { return listAll || applies ? kEditable : kNotApplicable; };
  list.AddProp(kHeadingPropKind, kContourRows[ContourRow::kScalingHeading], AString(), kHeading);
  list.AddMenuProp(kContourRows[ContourRow::kScaleType],
                   ContourNames(&CAxisScalingSettings::GetScaleTypeNames),
                   settings.GetScaleTypeName(), kEditable);
  const bool limits = type == CAxisScalingSettings::kUserLimits;
  list.AddNumberProp(kContourRows[ContourRow::kMin],
                     Units::ConvertFromSIAsShown(settings.GetRangeMin(), unit), false, Units::knone,
                     flags(limits));
  list.AddNumberProp(kContourRows[ContourRow::kMax],
                     Units::ConvertFromSIAsShown(settings.GetRangeMax(), unit), false, Units::knone,
                     flags(limits));
  const bool values = type == CAxisScalingSettings::kSpecifyValues;
  list.AddNumberProp(kContourRows[ContourRow::kNumContours], settings.GetNumDivisions(), true,
                     Units::knone, flags(!values));
  // The levels as the settings give them (a copy: asking may regenerate them).
  CAxisScalingSettings levels = settings;
  list.AddButtonProp(kContourRows[ContourRow::kValues],
                     new ScaleValuesEditBtnClient(levels.GetUserLevels(), unit), AString(),
                     flags(values));
  const std::vector<AString> spacing = ContourNames(&CAxisScalingSettings::GetLevelSpacingNames);
  const std::size_t position = settings.IsLog() ? 1 : 0;
  list.AddMenuProp(kContourRows[ContourRow::kScaling], spacing,
                   position < spacing.size() ? spacing[position] : AString(), flags(!values));
}

bool ApplyAxisScalingProps(const CPlotPropertyServer::Props& props, CAxisScalingSettings& settings,
                           Units::FullUnitType unit) {
  bool applied = false;
  for (const Property* row : props) {
    const ContourRow id = kContourRows.Of(*row);
    if (!kContourRows.Lists(id)) continue;  // a row of another server
    switch (id) {
      case ContourRow::kScaleType: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT(mp)) continue;
        settings.SetScaleType(mp->GetSelectedIndex());
        // Given values start as the levels the settings gave so far, as many as the contours:
        // a list of another length would refuse the switch.
        if (mp->GetSelectedIndex() == CAxisScalingSettings::kSpecifyValues)
          settings.GetUserLevels();
        break;
      }
      case ContourRow::kMin:
      case ContourRow::kMax: {
        const auto* np = dynamic_cast<const NumberProp*>(row);
        if (!KX_ASSERT(np)) continue;
        const double value = Units::ConvertToSI(np->GetNumber(), unit);
        if (id == ContourRow::kMin)
          settings.SetMinMax(value, settings.GetRangeMax());
        else
          settings.SetMinMax(settings.GetRangeMin(), value);
        break;
      }
      case ContourRow::kNumContours: {
        const auto* np = dynamic_cast<const NumberProp*>(row);
        if (!KX_ASSERT(np)) continue;
        // A count outside the setting's range, or a fraction, is refused with its message.
        int count = 0;
        if (!SettingRanges::kContourDivisions.Take(np->GetNumber(), count)) continue;
        settings.SetNumDivisions(static_cast<unsigned>(count));
        break;
      }
      case ContourRow::kValues: {
        const auto* button = dynamic_cast<const ButtonProp*>(row);
        if (button == nullptr) continue;
        const auto* pClient = dynamic_cast<const ScaleValuesEditBtnClient*>(button->GetClient());
        if (!KX_ASSERT(pClient)) continue;
        const std::vector<double>& levels = pClient->GetScaleValues();
        // The list gives as many levels as it holds: the number of contours follows it, and a
        // list of more levels than the setting's range takes is refused with its message.
        int count = 0;
        if (!SettingRanges::kContourDivisions.Take(static_cast<double>(levels.size()), count))
          continue;
        settings.SetUserLevels(levels);
        settings.SetNumDivisions(static_cast<unsigned>(count));
        break;
      }
      case ContourRow::kScaling: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (mp == nullptr) continue;  // the heading of the same name
        settings.SetLog(mp->GetSelectedIndex() == 1);
        break;
      }
      case ContourRow::kColormapType:
      case ContourRow::kColor:
      case ContourRow::kScalingHeading:
      case ContourRow::kSpectrum:
        continue;  // not a row this apply takes
    }
    applied = true;
  }
  return applied;
}
