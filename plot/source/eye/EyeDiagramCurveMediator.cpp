#include "eye/EyeDiagramCurveMediator.h"

#include "eye/EyeDiagramEyeCurveGroup.h"
#include "kxcore/diag/Assert.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotType.h"

EyeDiagramCurveMediator::EyeDiagramCurveMediator(IDisplayTypeManager* manager,
                                                 IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseCartesianCurveMediator(manager, doc),
      m_eyeSubViewID(doc->GetDataModel().GetSubViewID(kEyeDiagramPlot, kEyeSubViewKey)),
      m_pEyeGroup(
          std::make_unique<EyeDiagramEyeCurveGroup>(manager, subViews, doc, m_eyeSubViewID)) {}

EyeDiagramCurveMediator::~EyeDiagramCurveMediator() = default;

const CartesianAxisDetails* EyeDiagramCurveMediator::GetEyeAxisDetails(int axis) const {
  static_assert(kNumEyeAxes == EyeDiagramEyeCurveGroup::kNumAxes, "the eye group's axes");
  if (axis < 0 || axis >= kNumEyeAxes) return nullptr;
  return m_pEyeGroup->GetGroupData().GetAxisDetails(static_cast<CartesianAxisType>(axis));
}

AString EyeDiagramCurveMediator::GetEyeAxisValueText(int axis, double si) const {
  AString text;
  m_pEyeGroup->FormatAxisValue(text, static_cast<CartesianAxisType>(axis), si, true);
  return text;
}

bool EyeDiagramCurveMediator::GetFilteredCurveDrawingID(int condition, int function, double& value,
                                                        const ICurveDrawing*& curve, bool& hasAxis,
                                                        int& axis) const {
  return m_pEyeGroup->GetGroupData().GetFilteredMeasurement(value, curve, hasAxis, axis, condition,
                                                            function);
}

void EyeDiagramCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  out.push_back(m_pEyeGroup.get());
}

void EyeDiagramCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                              bool& linkY, ICurveGroup& group,
                                              const IPlotRefreshContext&) {
  out.push_back(&group);
  linkX = false;
  linkY = false;
}

void EyeDiagramCurveMediator::CreateStockSources() {
  BaseCartesianCurveMediator::CreateStockSources();
  m_pEyeGroup->CreateStockSources();
}

// Not yet: the curve routing by sub-plot kind, the full-waveform group and the sub-view
// controllers come with «eye plot wiring»; until then every curve is the eye group's.
bool EyeDiagramCurveMediator::IsCurveValid(const ICurveDrawing& curve) const {
  return m_pEyeGroup->IsCurveValid(curve);
}

bool EyeDiagramCurveMediator::IsItemValid(const IPlotDataSource&) const { return true; }

Units::FullUnitType EyeDiagramCurveMediator::GetCurveUnits(const ICurveDrawing*) const {
  const CartesianAxisDetails* y = GetEyeAxisDetails(AXIS_Y1);
  return y != nullptr ? y->m_dataFut : Units::knone;
}

void EyeDiagramCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  m_pEyeGroup->AddCurve(&curve);
}

void EyeDiagramCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  m_pEyeGroup->RemoveCurve(&curve);
}

void EyeDiagramCurveMediator::UpdateCurveDrawing(ICurveDrawing&) {}

void EyeDiagramCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData&,
                                                      const CartesianSyncOptions&, int) {
  KX_FAIL("TwoPhaseSyncGetSyncData is not to be called for eye");
}

void EyeDiagramCurveMediator::TwoPhaseSyncApplySyncData(CartesianMediatorSyncData&,
                                                        const CartesianSyncOptions&, int) {
  KX_FAIL("TwoPhaseSyncApplySyncData is not to be called for eye");
}

std::unique_ptr<IPlotSubViewRenderController>
EyeDiagramCurveMediator::CreateSubViewRenderController(long, const IPlotRefreshContext&) {
  return nullptr;
}

ICartesianCurveGroup* EyeDiagramCurveMediator::GetScrollCurveGroup() const { return nullptr; }
