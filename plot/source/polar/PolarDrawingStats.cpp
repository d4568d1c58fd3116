/*
 * Remembers the latest visited grid by address until a clear resets it.
 */
#include "polar/PolarDrawingStats.h"

PolarDrawingStats::PolarDrawingStats() = default;

PolarDrawingStats::~PolarDrawingStats() = default;

void PolarDrawingStats::OnClear() { m_pGrid = nullptr; }

void PolarDrawingStats::VisitGridDrawing(const PolarGridDrawing& drawing) { m_pGrid = &drawing; }
