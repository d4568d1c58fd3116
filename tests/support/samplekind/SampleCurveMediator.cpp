#include "support/samplekind/SampleCurveMediator.h"

#include "plot/IDisplayTypeManager.h"
#include "support/samplekind/SampleCurveDrawing.h"

SampleCurveMediator::SampleCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc,
                                         IViewSubViewProvider* provider)
    : BaseCurveMediator(manager, doc), m_group(kSubViewID, provider) {}

SampleCurveMediator::~SampleCurveMediator() = default;

void SampleCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  out = {const_cast<SampleCurveGroup*>(&m_group)};
}

void SampleCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  m_curves.push_back(&curve);
  if (auto* sample = dynamic_cast<SampleCurveDrawing*>(&curve)) sample->SetCurveGroup(&m_group);
}

void SampleCurveMediator::DoSynchronizeCurveData(IProgressMonitor* monitor) {
  ++m_curveDataCalls;
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  m_group.BuildCurves(m_curves, manager != nullptr && manager->SupportsDataReduction(), monitor);
}
