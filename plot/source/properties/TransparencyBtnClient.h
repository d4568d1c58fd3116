#pragma once
// The client of a transparency button row: the toolkit's transparency chooser edits its copy
// of the value, which the item server reads back when the row is applied. The button shows the
// value; scripts carry it as "Transparency".
#include "plot/PlotApi.h"
#include "properties/CopiedButtonPropClient.h"

class PLOT_API TransparencyBtnClient : public CopiedButtonPropClient<TransparencyBtnClient> {
 public:
  explicit TransparencyBtnClient(double transparency);
  ~TransparencyBtnClient() override;

  // This client when the chooser ended with OK (its value taken), else null.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // The value in "%.5G".
  AString GetButtonText(ButtonProp& prop) override;
  bool SupportsUndoRedo() const override { return true; }
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  // False, nothing changed, without a "Transparency" number or with one outside
  // SettingRanges::kTransparency (every transparency a button edits has that range).
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  double GetTransparency() const { return m_transparency; }

 private:
  double m_transparency;
};
