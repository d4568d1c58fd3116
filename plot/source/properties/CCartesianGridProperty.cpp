#include "plot/CCartesianGridProperty.h"

#include "plot/BasePlotDrawing.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"

// The grid's source type is the rectangular plot's own; the framework reaches the source
// through the drawing when it names the server.
CCartesianGridProperty::CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                                               const IPlotDrawing* drawing)
    : CSingleTabPlotPropertyServer(doc, nullptr, DrawingOf(drawing)), m_pGridDataSource(source) {}

CCartesianGridProperty::~CCartesianGridProperty() = default;

AString CCartesianGridProperty::GetDisplayName() const {
  const IPlotDataSource* source =
      GetDrawing() ? static_cast<const IPlotDrawing*>(GetDrawing())->GetDataSource() : nullptr;
  AString name = GetOwnerName();
  name += L":";
  if (source) name += source->GetName();
  return name;
}

void CCartesianGridProperty::ListProps(PropList&, IDesignEditorInstance*, bool) {}
