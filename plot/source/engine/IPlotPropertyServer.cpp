/*
 * Defines the destructor and the shorter GetProps, which forwards with false as last argument.
 */
#include "plot/IPlotPropertyServer.h"

IPlotPropertyServer::~IPlotPropertyServer() = default;

void IPlotPropertyServer::GetProps(PropList& list, IDesignEditorInstance* context, int tabType) {
  GetProps(list, context, tabType, false);
}
