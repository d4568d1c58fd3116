#pragma once
// The drawing statistics of eye plots: beside the Cartesian ones, the eye curve drawings and the
// statistical eye curve drawings in visiting order, and the one mask, histogram and composite
// cloud drawing (a second one of those is logged and ignored). Holds pointers it does not own.
#include <vector>

#include "cartesian/CartesianDrawingStats.h"
#include "eye/IEyeDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API EyeDiagramDrawingStats : public CartesianDrawingStats, public IEyeDrawingVisitor {
 public:
  EyeDiagramDrawingStats();
  ~EyeDiagramDrawingStats() override;

  // An eye drawing goes to its eye visit, a Cartesian drawing to its Cartesian visit; anything
  // else is reported and left out.
  void VisitDrawing(const IPlotDrawing& drawing) override;
  void OnClear() override;

  // --- IEyeDrawingVisitor
  void VisitHistogram(IEyeDrawing& drawing) override;
  void VisitMask(IEyeDrawing& drawing) override;
  void VisitCompositePMF(IEyeDrawing& drawing) override;
  void VisitPMFCurve(IEyeDrawing& drawing) override;
  void VisitEyeCurve(IEyeDrawing& drawing) override;

  const std::vector<const IPlotDrawing*>& GetEyeCurveDrawings() const { return m_eyeCurves; }
  const std::vector<const IPlotDrawing*>& GetPMFCurveDrawings() const { return m_pmfCurves; }
  const IPlotDrawing* GetMaskDrawing() const { return m_pMask; }
  const IPlotDrawing* GetHistogramDrawing() const { return m_pHistogram; }
  const IPlotDrawing* GetCompositeDrawing() const { return m_pComposite; }

 private:
  std::vector<const IPlotDrawing*> m_eyeCurves;
  std::vector<const IPlotDrawing*> m_pmfCurves;
  const IPlotDrawing* m_pMask = nullptr;
  const IPlotDrawing* m_pHistogram = nullptr;
  const IPlotDrawing* m_pComposite = nullptr;
};
