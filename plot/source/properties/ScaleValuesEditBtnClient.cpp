/*
 * Backs a button that edits a list of scale values held in SI. A click converts the list to the
 * display unit, hands it to the host's editor and converts the result back. Scripts carry the SI
 * list itself with the unit's text beside it, so a script that changes the unit alters how the
 * numbers are shown and not what they mean.
 */
#include "properties/ScaleValuesEditBtnClient.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/desktop/IDesktop.h"
#include "kxvolplot/dialogs/ScaleValuesEditor.h"

namespace {

const wchar_t* const kScaleUnitsName = L"Units";
// The unit type the host's unit library reads a unit's name with.
constexpr Units::UnitType kScaleUnitNameType = static_cast<Units::UnitType>(15);

}  // namespace

ScaleValuesEditBtnClient::ScaleValuesEditBtnClient(const std::vector<double>& valuesSI,
                                                   Units::FullUnitType unit)
    : m_units(unit), m_scaleValues(valuesSI) {}

ScaleValuesEditBtnClient::~ScaleValuesEditBtnClient() = default;

IButtonPropClient* ScaleValuesEditBtnClient::OnClickButton(ButtonProp&) {
  std::vector<double> shown;
  shown.reserve(m_scaleValues.size());
  // With a kilometre unit a stored 2000 is shown as 2, and an edited 3 goes back as 3000.
  for (double v : m_scaleValues) shown.push_back(Units::ConvertFromSI(v, m_units));
  if (!OnEditPlotScaleValues(shown, GetGlobalIDesktop(), nullptr)) return nullptr;
  // The edited list decides the count: values the user added are kept, removed ones go.
  std::vector<double> edited;
  edited.reserve(shown.size());
  for (double v : shown) edited.push_back(Units::ConvertToSI(v, m_units));
  m_scaleValues = std::move(edited);
  return this;
}

AString ScaleValuesEditBtnClient::GetButtonText(ButtonProp&) { return L"Edit..."; }

void ScaleValuesEditBtnClient::GetScriptArguments(const ButtonProp&, ScriptArgInfo& args) const {
  // The list must stay the first element, because reading takes it by index 0; the unit is found
  // by its name.
  args.AddElement(ScriptArgInfo(m_scaleValues));
  const UnitDefinition* definition = Units::GetUnitDef(m_units);
  args.AddElement(ScriptArgInfo(definition != nullptr ? definition->GetUnitString() : AString(),
                                kScaleUnitsName));
}

bool ScaleValuesEditBtnClient::AssignFromScriptArguments(ButtonProp&, const ScriptArgInfo& args) {
  // Read into a local first, so that a failed read leaves the stored values as they were.
  std::vector<double> values;
  const ScriptArgInfo* list = args.GetElement(0);
  if (list == nullptr || !list->GetData(values)) return false;
  m_scaleValues = values;
  const ScriptArgInfo* units = args.GetElementByName(kScaleUnitsName);
  AString text;
  // A missing, unreadable or empty unit keeps the current one, and the call still succeeds.
  if (units != nullptr && units->GetData(text) && !text.empty())
    m_units = Units::GetFullUnitType(text, kScaleUnitNameType);
  return true;
}
