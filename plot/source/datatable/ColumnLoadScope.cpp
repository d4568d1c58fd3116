/*
 * Gathers the columns a drawing reads its rows from and hands them to the load context, whose
 * lifetime is the scope's.
 */
#include "datatable/ColumnLoadScope.h"

#include <set>

#include "datatable/CDataTableCurveDrawing.h"
#include "kxpost/column/DoubleColumn.h"

namespace {
// A set, so a column returned for two roles is listed once.
std::set<const Column*> RowColumnsOf(CDataTableCurveDrawing& drawing) {
  return {&drawing.GetXValuesColumn(), &drawing.GetYValuesColumn(), &drawing.GetRowMapColumn()};
}
}  // namespace

ColumnLoadScope::ColumnLoadScope(CDataTableCurveDrawing& drawing)
    : m_loaded(RowColumnsOf(drawing), nullptr) {}

ColumnLoadScope::~ColumnLoadScope() = default;
