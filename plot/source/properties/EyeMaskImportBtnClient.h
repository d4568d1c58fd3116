#pragma once
// The client of an "Import Mask..." button: it reads a "*.mask" file the user picks into its
// own mask. The read mask goes with a copy of the row (the editor applies a copy of the pressed
// row). Scripts carry the mask's own arguments both ways.
#include "plot/EyeMaskDefinition.h"
#include "plot/PlotApi.h"
#include "properties/CopiedButtonPropClient.h"

class PLOT_API EyeMaskImportBtnClient : public CopiedButtonPropClient<EyeMaskImportBtnClient> {
 public:
  EyeMaskImportBtnClient();
  ~EyeMaskImportBtnClient() override;

  // This client when a file was picked and read whole, else null (its mask unchanged): a file
  // that does not read as a block posts message 45121, a block that holds no readable mask
  // nothing.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "Import Mask...".
  AString GetButtonText(ButtonProp& prop) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  const EyeMaskDefinition& GetMaskDefinition() const { return m_maskDefinition; }

 private:
  EyeMaskDefinition m_maskDefinition;
};
