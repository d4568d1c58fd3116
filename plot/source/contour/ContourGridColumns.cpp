#include "contour/ContourGridColumns.h"

#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDrawing.h"

struct ContourGridColumns::Scope {
  Scope(const Column& x, const Column& y, const Column& z, IProgressMonitor* monitor)
      : ctxt(x, y, z, monitor) {}
  FileColumnManager::LoadAndOptionallyUnloadCtxt ctxt;
};

ContourGridColumns::ContourGridColumns(const ICurveDrawing& drawing, IProgressMonitor* monitor) {
  const auto* source = dynamic_cast<const IContourDataSource*>(drawing.GetCurveDataSource());
  if (source == nullptr) return;
  const auto* yColumn = dynamic_cast<const DoubleColumn*>(source->GetYColumn());
  const DoubleColumn* xColumn = source->GetXColumn();
  const DoubleColumn* zColumn = source->GetValueColumn();
  if (yColumn == nullptr || xColumn == nullptr || zColumn == nullptr) return;
  m_scope = std::make_unique<Scope>(*xColumn, *yColumn, *zColumn, monitor);
  m_x = &xColumn->GetValues();
  m_y = &yColumn->GetValues();
  m_xUnit = xColumn->GetUnits();
  m_yUnit = yColumn->GetUnits();
  m_valid = zColumn->GetValues().size() == m_x->size() * m_y->size();
}

ContourGridColumns::~ContourGridColumns() = default;
