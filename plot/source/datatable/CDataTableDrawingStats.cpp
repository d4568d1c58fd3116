/*
 * Drops both recorded drawing pointers, which it does not own, in OnClear.
 */
#include "datatable/CDataTableDrawingStats.h"

CDataTableDrawingStats::CDataTableDrawingStats() = default;

CDataTableDrawingStats::~CDataTableDrawingStats() = default;

void CDataTableDrawingStats::OnClear() {
  m_pDataTableDrawing = nullptr;
  m_pPrimarySweepDrawing = nullptr;
}
