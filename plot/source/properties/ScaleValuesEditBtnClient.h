#pragma once
// The client of a contour's "Values" button row: the host's scale-values editor edits the level
// values, shown in the client's unit and kept in SI. A copied row carries a copy of the values
// and unit; scripts carry the SI list and "Units".
#include <vector>

#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "properties/CopiedButtonPropClient.h"

class PLOT_API ScaleValuesEditBtnClient : public CopiedButtonPropClient<ScaleValuesEditBtnClient> {
 public:
  ScaleValuesEditBtnClient(const std::vector<double>& valuesSI, Units::FullUnitType unit);
  ~ScaleValuesEditBtnClient() override;

  // This client with the edited list (as long as the user made it, each value to SI) after OK;
  // null, the values untouched, after Cancel.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "Edit...".
  AString GetButtonText(ButtonProp& prop) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  // False, nothing changed, without a list of numbers.
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  const std::vector<double>& GetScaleValues() const { return m_scaleValues; }
  Units::FullUnitType GetUnits() const { return m_units; }

 private:
  Units::FullUnitType m_units;
  std::vector<double> m_scaleValues;
};
