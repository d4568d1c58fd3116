#pragma once
// The client of an enum trace's scheme button ("Edit..."): it opens the scheme dialog on a copy
// of the trace's enum display scheme and keeps the scheme the user confirmed when it differs
// from the trace's. The trace's property server then applies that scheme under its command.
// Scripts carry the scheme's own arguments both ways.
#include <memory>

#include "kxface/prop/IButtonPropClient.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/PlotApi.h"

class IPlotDisplayDataManager;
class IPlotOwner;

class PLOT_API CEnumDisplaySchemeButtonClient : public IButtonPropClient {
 public:
  // The data model is where the trace's scheme manager is found: the owner's display data
  // manager, as the owner's document holds it. Neither is owned.
  CEnumDisplaySchemeButtonClient(IPlotOwner* owner, long traceID,
                                 const IPlotDisplayDataManager* dataModel);
  ~CEnumDisplaySchemeButtonClient() override;

  // This client when the dialog ended with OK on a scheme that differs from the trace's; null
  // for no scheme manager, no scheme, no enum type, Cancel or no change.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  // "Edit...".
  AString GetButtonText(ButtonProp& prop) override;
  bool SupportsUndoRedo() const override { return true; }
  IButtonPropClient* CloneData() const override;
  void AssignData(const IButtonPropClient& other) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  // Replaces the edited scheme by the one the arguments hold; true.
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;

  // The scheme the user confirmed; null until there is one.
  const EnumDisplayScheme* GetEnumDisplayScheme() const { return m_pScheme.get(); }
  IPlotOwner* GetPlotOwner() const { return m_pOwner; }
  long GetTraceID() const { return m_traceID; }

 private:
  IPlotOwner* m_pOwner;
  long m_traceID;
  std::unique_ptr<EnumDisplayScheme> m_pScheme;
  const IPlotDisplayDataManager* m_pDataModel;
};
