#pragma once
// The module's resources. The tables are built on first use; InstallPlotResources makes them
// the resources of the module's MFC state (AfxGetStaticModuleState), so that code running
// inside AFX_MANAGE_STATE(AfxGetStaticModuleState()) loads them.
#include "win32/WinResource.h"

// The module's resource handle (never null).
HINSTANCE GetPlotResourceHandle();
const ResourceModule& GetPlotResources();
// Idempotent.
void InstallPlotResources();

// Each area of the module adds its entries in one function (PlotRes<Area>.cpp); the list of
// them is in PlotResources.cpp.
void AddDocumentResources(ResourceModule& res);
void AddViewResources(ResourceModule& res);
void AddFactoryResources(ResourceModule& res);
void AddDrawingResources(ResourceModule& res);
void AddSchemeDialogResources(ResourceModule& res);
