#pragma once
// The client of the eye mask's "Mask" button: the mask edit dialog works on a copy of the mask,
// which this client takes when the dialog closes with OK. Scripts carry the mask's own
// arguments both ways.
#include "kxface/prop/IButtonPropClient.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotApi.h"

class IDesign;

class PLOT_API EyeMaskEditBtnClient : public IButtonPropClient {
 public:
  // The design is the host's, through which the dialog reaches the project's datasets.
  EyeMaskEditBtnClient(IDesign* design, const EyeMaskDefinition& mask);
  ~EyeMaskEditBtnClient() override;

  // This client when the dialog ended with OK (its mask taken), else null.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "Edit".
  AString GetButtonText(ButtonProp& prop) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  IDesign* GetDesign() const { return m_pDesign; }
  const EyeMaskDefinition& GetMaskDefinition() const { return m_maskDefinition; }

 private:
  IDesign* m_pDesign;
  EyeMaskDefinition m_maskDefinition;
};
