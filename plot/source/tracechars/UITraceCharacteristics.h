#pragma once
// The property server of one trace characteristic: its name, its function (read-only), the
// function's arguments and its range in the property editor's tab 45113. Every edit goes through
// the characteristic's data source under the editor's command, so it can be undone; a rename
// alone is a rename, anything more replaces the whole definition. The manager keeps one server
// per characteristic; the server keeps nothing of it, so every listing shows the current
// definition.
#include <memory>

#include "kxface/prop/IPropServer.h"
#include "plot/PlotApi.h"
#include "plot/PropertyTabType.h"

class TraceCharacteristicsMgr;

class PLOT_API UITraceCharacteristics : public IPropServer {
 public:
  static constexpr int kTabType = PropertyTab::kTraceCharacteristicsTab;

  UITraceCharacteristics(long id, TraceCharacteristicsMgr* mgr);
  ~UITraceCharacteristics() override;

  // The maker the manager is given when the module loads.
  static std::unique_ptr<IPropServer> Make(long id, TraceCharacteristicsMgr& mgr);

  bool AddToTabs(IPropEditor& editor) override;
  using IPropServer::GetProps;
  // "Name", "Function", the arguments, the range; with listAll the start and end of every
  // range type, a "Full" or "X Markers" range showing the plot's x range.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType) override;
  // Only the rows flagged as changed; a name another item has refuses the whole edit, as does a
  // range that is no number or does not validate.
  bool ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command, int tabType) override;
  // "<owner name>:<characteristic name>".
  AString GetDisplayName() const override;
  bool DoesPropExist(const AString& name) override;

  long GetID() const { return m_id; }

 private:
  // Asks the desktop to show the messages posted for the refused edit.
  static void ShowMessages();

  long m_id;
  TraceCharacteristicsMgr* m_pMgr;
};
