/*
 * Turns an eye cloud's colour settings into property rows and takes the edited rows back into the
 * cloud. AddCloudProps lists the rows and lets the map type decide which of them can be edited;
 * ApplyCloudProps finds the same rows by their ids among whatever rows it is given and writes only
 * values that differ. Both share the row table and MapColor, so the colour shown is the colour an
 * edit is compared with. Menu rows travel as positions, which ties the lists shown to the
 * numbering of the map settings.
 */
#include "properties/EyeCloudPropUtil.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CColorMapSettings.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/SettingRanges.h"
#include "properties/CPlotPropertyServer.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"
#include "properties/TransparencyBtnClient.h"

namespace {

// The rows of an eye cloud, listed by the eye and by its curves.
enum class EyeCloudRow : int {
  // The ids count on from the block's base, so a row inserted in the middle shifts the ids of
  // those after it.
  kCloud = kEyeCloudRowBlock + 1,
  kTransparency,
  kColormapType,
  kNumColors,
  kColorSpectrum,
  kColorMapColor,
};
constexpr auto kEyeCloudRows = MakePropRows<EyeCloudRow>({
    {EyeCloudRow::kCloud, L"Cloud"},
    {EyeCloudRow::kTransparency, L"Transparency"},
    {EyeCloudRow::kColormapType, L"Colormap Type"},
    {EyeCloudRow::kNumColors, L"Num. Colors"},
    {EyeCloudRow::kColorSpectrum, L"Color Spectrum"},
    {EyeCloudRow::kColorMapColor, L"Color Map Color"},
});

}  // namespace

namespace {

const wchar_t* const kUniformName = L"Uniform";

// The map types a cloud offers: every name but "Uniform".
std::vector<AString> CloudMapTypeNames() {
  std::vector<AString> names;
  CColorMapSettings::GetColorMapTypeNames(names);
  // Names ahead of "Uniform" keep their positions when it is taken out. ApplyCloudProps looks a
  // menu position up in the full list, so the two lists must agree for each name offered here.
  names.erase(std::remove(names.begin(), names.end(), AString(kUniformName)), names.end());
  return names;
}

// A ramp map answers its ramp colour; every other type, a spectrum included, answers the uniform
// colour. The colour row of ApplyCloudProps makes the same choice when it writes.
COLORREF MapColor(const CColorMapSettings& map) {
  return map.GetColorMapType() == CColorMapSettings::kRamp ? map.GetRampColor()
                                                           : map.GetUniformColor();
}

// A null record is allowed: the edit is then applied without being recorded.
void RecordFlag(CPlotVelmarCommandInfo* record, unsigned flag, long id, long ownerID) {
  if (record != nullptr) record->RecordEditedDataSourceWithFlag(flag, id, ownerID);
}

}  // namespace

AString EyeCloudPropUtil::NameAt(const std::vector<AString>& names, int position) {
  return position >= 0 && position < static_cast<int>(names.size()) ? names[position] : AString();
}

void EyeCloudPropUtil::AddCloudProps(PropList& list, const EyeCloudRenderAttribute& cloud,
                                     bool readOnly, bool listAll, bool withTransparency) {
  const CColorMapSettings& map = cloud.GetColorMapSettings();
  const PropFlags a = readOnly ? kReadOnly : kEditable;
  PropFlags b = kEditable;
  PropFlags c = kEditable;
  // A spectrum map gives b read-only and c editable: the spectrum menu is open, the colour count
  // and map colour are greyed. A ramp map gives the reverse. With either switch on, both stay
  // editable.
  if (!readOnly && !listAll) {
    const bool spectrum = map.GetColorMapType() == CColorMapSettings::kSpectrum;
    b = spectrum ? kReadOnly : kEditable;
    c = spectrum ? kEditable : kReadOnly;
  }

  list.AddProp(11, kEyeCloudRows[EyeCloudRow::kCloud], AString(), kHeading);
  if (withTransparency)
    list.AddButtonProp(kEyeCloudRows[EyeCloudRow::kTransparency],
                       new TransparencyBtnClient(cloud.GetCloudTransparency()), AString(), a);
  const std::vector<AString> types = CloudMapTypeNames();
  AString current = map.GetColorMapTypeName();
  // "Uniform" is not among the types offered, so such a map is shown under the spectrum type's
  // name. Only the text shown changes; the cloud is const here.
  if (current == kUniformName) {
    std::vector<AString> all;
    CColorMapSettings::GetColorMapTypeNames(all);
    current = NameAt(all, CColorMapSettings::kSpectrum);
  }
  list.AddMenuProp(kEyeCloudRows[EyeCloudRow::kColormapType], types, current, a);
  CPlotPropertyServer::AddIntNumberProp(list, cloud.GetNumColors(),
                                        kEyeCloudRows[EyeCloudRow::kNumColors], b);
  std::vector<AString> spectra;
  CColorMapSettings::GetColorSpectrumNames(spectra);
  list.AddMenuProp(kEyeCloudRows[EyeCloudRow::kColorSpectrum], spectra, map.GetColorSpectrumName(),
                   c);
  list.AddColorProp(kEyeCloudRows[EyeCloudRow::kColorMapColor], static_cast<long>(MapColor(map)),
                    b);
}

bool EyeCloudPropUtil::ApplyCloudProps(const std::vector<Property*>& props,
                                       EyeCloudRenderAttribute& cloud, long id,
                                       CPlotVelmarCommandInfo* record, long ownerID) {
  CColorMapSettings& map = cloud.GetColorMapSettingsForEdit();
  bool changed = false;
  // Row order matters: a type row ahead of the colour row makes the colour go to the new type's
  // field, as in the order AddCloudProps lists them. Inside the switch, continue leaves the row
  // without a flag or a change.
  for (const Property* row : props) {
    switch (kEyeCloudRows.Of(*row)) {
      case EyeCloudRow::kColorMapColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (cp == nullptr) continue;
        const COLORREF color = cp->GetColor();
        if (color == MapColor(map)) continue;
        if (map.GetColorMapType() == CColorMapSettings::kRamp)
          map.SetRampColor(color);
        else
          map.SetUniformColor(color);
        RecordFlag(record, kCloudColorFlag, id, ownerID);
        changed = true;
        break;
      }
      case EyeCloudRow::kColormapType: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        std::vector<AString> all;
        CColorMapSettings::GetColorMapTypeNames(all);
        const int position = mp->GetMenuValue();
        if (NameAt(all, position) == map.GetColorMapTypeName()) continue;
        map.SetColorMapType(position);
        RecordFlag(record, kColorMapTypeFlag, id, ownerID);
        changed = true;
        break;
      }
      case EyeCloudRow::kNumColors: {
        const auto* np = dynamic_cast<const NumberProp*>(row);
        if (!KX_ASSERT_TEXT(np, "np")) continue;
        int number = 0;
        // A number the helper does not accept leaves the colour count as it was.
        if (!CPlotPropertyServer::GetSettingFromNumberProp(number, *np,
                                                           SettingRanges::kCloudColors))
          continue;
        if (number == cloud.GetNumColors()) continue;
        cloud.SetNumColors(number);
        RecordFlag(record, kNumColorsFlag, id, ownerID);
        changed = true;
        break;
      }
      case EyeCloudRow::kColorSpectrum: {
        const auto* mp = dynamic_cast<const MenuProp*>(row);
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        std::vector<AString> spectra;
        CColorMapSettings::GetColorSpectrumNames(spectra);
        const int position = mp->GetMenuValue();
        if (NameAt(spectra, position) == map.GetColorSpectrumName()) continue;
        map.SetColorSpectrum(position);
        RecordFlag(record, kColorSpectrumFlag, id, ownerID);
        changed = true;
        break;
      }
      case EyeCloudRow::kTransparency: {
        const auto* bp = dynamic_cast<const ButtonProp*>(row);
        if (bp == nullptr) continue;
        const auto* pClient = dynamic_cast<const TransparencyBtnClient*>(bp->GetClient());
        if (!KX_ASSERT_TEXT(pClient, "pClient")) continue;
        // Narrowed before the comparison, so that the value compared is the one that would be
        // stored: 0.3 as a double is not equal to 0.3 as a float.
        const auto transparency = static_cast<float>(pClient->GetTransparency());
        if (transparency == cloud.GetCloudTransparency()) continue;
        cloud.SetCloudTransparency(transparency);
        // Transparency has no change flag here; the return value alone reports it.
        changed = true;
        break;
      }
      case EyeCloudRow::kCloud:
        break;  // not a row this apply takes
    }
  }
  return changed;
}
