#pragma once
// The client of an "Import Mask..." button: it reads a "*.mask" file the user picks into its
// own mask. Scripts carry the mask's own arguments both ways.
#include "kxface/prop/IButtonPropClient.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotApi.h"

class PLOT_API EyeMaskImportBtnClient : public IButtonPropClient {
 public:
  EyeMaskImportBtnClient();
  ~EyeMaskImportBtnClient() override;

  // This client when a file was picked and read whole, else null (its mask unchanged): a file
  // that does not read as a block posts message 45121, a block that holds no readable mask
  // nothing.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "Import Mask...".
  AString GetButtonText(ButtonProp& prop) override;
  // A copy of the row (the host queues one for the edit) carries the mask read.
  IButtonPropClient* CloneData() const override;
  void AssignData(const IButtonPropClient& other) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  const EyeMaskDefinition& GetMaskDefinition() const { return m_maskDefinition; }

 private:
  EyeMaskDefinition m_maskDefinition;
};
