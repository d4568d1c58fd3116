#include "document/CPlotCoordinateBar.h"

#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IStatusBar.h"
#include "kxface/status/CStatusEdit.h"

CPlotCoordinateBar::CPlotCoordinateBar() = default;

CPlotCoordinateBar::~CPlotCoordinateBar() { Reset(); }

void CPlotCoordinateBar::Reset() {
  IDesktop* desktop = GetGlobalIDesktop();
  IStatusBar* bar = desktop ? desktop->GetStatusBar() : nullptr;
  if (bar && bar->GetOwner() == this) bar->RemovePanes();
  m_StatusEdits.clear();
  m_coordinateKind = -1;
  m_fields.clear();
}
