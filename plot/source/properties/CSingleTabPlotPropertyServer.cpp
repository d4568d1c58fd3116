/*
 * Turns the tab-wise operations of a property server into ones for a class with a single tab: each
 * override that takes a tab type compares it with GetTabType() and hands the work to a hook
 * without that argument. An attribute edit passes through two hooks in turn,
 * ApplyToAttributeWithCommand and then ApplyToAttribute, so a subclass overrides the first if it
 * needs the command and the second if it does not. The hooks that are defined here change nothing
 * and return false unless overridden.
 */
#include "properties/CSingleTabPlotPropertyServer.h"

#include "kxcore/diag/Assert.h"

void CSingleTabPlotPropertyServer::GetProps(PropList& list, IDesignEditorInstance* context,
                                            int tabType, bool listAll) {
  // Another tab type leaves the list as it was and is not reported, unlike in the methods below.
  if (tabType == GetTabType()) ListProps(list, context, listAll);
}

bool CSingleTabPlotPropertyServer::ApplyToDataSourceCloneOfTab(bool& checkNames,
                                                               IPlotDataSource& clone,
                                                               const Props& props, int tabType) {
  // Rows of another tab are applied all the same, after the report.
  KX_ASSERT(GetTabType() == tabType);
  return ApplyToDataSourceClone(checkNames, clone, props);
}

bool CSingleTabPlotPropertyServer::ApplyToAttributeOfTabWithCommand(IVelmarCommand* command,
                                                                    IPlotAttribute& clone,
                                                                    const Props& props,
                                                                    CPlotVelmarCommandInfo* record,
                                                                    long ownerID, int tabType) {
  KX_ASSERT(GetTabType() == tabType);
  return ApplyToAttributeWithCommand(command, clone, props, record, ownerID);
}

bool CSingleTabPlotPropertyServer::OmitsTabFlag(int ttype) {
  KX_ASSERT(GetTabType() == ttype);
  return OmitsTabFlag();
}

// Earlier contents of the vector are dropped, so the returned 1 is also its size.
int CSingleTabPlotPropertyServer::CollectTabTypes(std::vector<int>& tabTypes) {
  tabTypes.clear();
  tabTypes.push_back(GetTabType());
  return 1;
}

bool CSingleTabPlotPropertyServer::ApplyToDataSourceClone(bool&, IPlotDataSource&, const Props&) {
  return false;
}

// The command ends here: an override of ApplyToAttribute does not receive it.
bool CSingleTabPlotPropertyServer::ApplyToAttributeWithCommand(IVelmarCommand*,
                                                               IPlotAttribute& clone,
                                                               const Props& props,
                                                               CPlotVelmarCommandInfo* record,
                                                               long ownerID) {
  return ApplyToAttribute(clone, props, record, ownerID);
}

bool CSingleTabPlotPropertyServer::OmitsTabFlag() { return false; }

bool CSingleTabPlotPropertyServer::ApplyToAttribute(IPlotAttribute&, const Props&,
                                                    CPlotVelmarCommandInfo*, long) {
  return false;
}
