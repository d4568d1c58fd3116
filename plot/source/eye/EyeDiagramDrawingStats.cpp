/*
 * Sorts the visited drawings of an eye plot by kind, on top of the Cartesian statistics. Curves
 * are gathered in vectors, while mask, histogram and composite each have a single slot. The
 * results hold until OnClear, which has to run before the drawings are counted afresh.
 */
#include "eye/EyeDiagramDrawingStats.h"

#include "eye/IEyeDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "plot/IPlotDrawing.h"

namespace {

const IPlotDrawing* CountedDrawingOf(IEyeDrawing& drawing) {
  return dynamic_cast<const IPlotDrawing*>(&drawing);
}

// Keeps the first drawing of a kind; a later one is logged.
void KeepFirst(const IPlotDrawing*& held, IEyeDrawing& drawing, const wchar_t* extraMessage) {
  // The first drawing visited keeps the slot, so with two masks the answer depends on the visiting
  // order and the later one leaves only a log entry.
  if (held == nullptr)
    held = CountedDrawingOf(drawing);
  else
    VelDebug(0, 0, extraMessage);
}

}  // namespace

EyeDiagramDrawingStats::EyeDiagramDrawingStats() = default;

EyeDiagramDrawingStats::~EyeDiagramDrawingStats() = default;

void EyeDiagramDrawingStats::VisitDrawing(const IPlotDrawing& drawing) {
  if (!AcceptEyeOrCartesian(drawing, *this, *this)) KX_ASSERT_TEXT(false, "0");
}

// Only pointers are forgotten here, the drawings themselves live on. The slots must return to
// null, or the next count would log its first mask as a second one and keep the old pointer.
void EyeDiagramDrawingStats::OnClear() {
  m_eyeCurves.clear();
  m_pmfCurves.clear();
  m_pMask = nullptr;
  m_pHistogram = nullptr;
  m_pComposite = nullptr;
  CartesianDrawingStats::OnClear();
}

void EyeDiagramDrawingStats::VisitHistogram(IEyeDrawing& drawing) {
  KeepFirst(m_pHistogram, drawing,
            L"Have more than one HistogramDrawing in EyeDiagramDrawingStats");
}

void EyeDiagramDrawingStats::VisitMask(IEyeDrawing& drawing) {
  KeepFirst(m_pMask, drawing, L"Have more than one EyeMaskDrawing in EyeDiagramDrawingStats");
}

void EyeDiagramDrawingStats::VisitCompositePMF(IEyeDrawing& drawing) {
  KeepFirst(m_pComposite, drawing,
            L"Have more than one EyeDiagramCompositePMFCurveDrawing in EyeDiagramDrawingStats");
}

void EyeDiagramDrawingStats::VisitPMFCurve(IEyeDrawing& drawing) {
  m_pmfCurves.push_back(CountedDrawingOf(drawing));
}

void EyeDiagramDrawingStats::VisitEyeCurve(IEyeDrawing& drawing) {
  m_eyeCurves.push_back(CountedDrawingOf(drawing));
}
