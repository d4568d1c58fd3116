/*
 * Reading and setting share one function-local text, constructed at first use.
 */
#include "properties/PlotRegistryRoot.h"

namespace {
AString& Root() {
  static AString root;
  return root;
}
}  // namespace

const AString& GetPlotRegistryRootImpl() { return Root(); }
void SetPlotRegistryRoot(const AString& root) { Root() = root; }
