#include "plot/IPlotPropertyServer.h"

IPlotPropertyServer::~IPlotPropertyServer() = default;
