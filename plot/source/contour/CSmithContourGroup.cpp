/*
 * Adapts the polar curve group to contour data on a Smith chart. It sets its curve builder up for
 * two real grid columns and extends the values of a chart point with Smith read-outs. Requests for
 * a particular curve drawing go on to the polar group.
 */
#include "contour/CSmithContourGroup.h"

#include <complex>

#include "contour/CSmithContourCurveBuilder.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "polar/SmithMath.h"

namespace {

// The builder's column kind of real columns, and the real component.
constexpr int kRealColumnKind = 1;
constexpr int kRealComponent = 0;
constexpr int kXColumn = 0;
constexpr int kYColumn = 1;

}  // namespace

CSmithContourGroup::CSmithContourGroup(IDisplayTypeManager* manager, IPlotDoc* doc,
                                       std::unique_ptr<CSmithContourCurveBuilder> builder,
                                       IViewSubViewProvider* subViews, long subViewID)
    : PolarCurveGroup(manager, doc, kPTSmithChartPlot, subViews, subViewID, std::move(builder)) {
  // The base must already own the builder, because the setup fetches it back through
  // GetCurveBuilderForEdit.
  SetupContourBuilder();
}

CSmithContourGroup::~CSmithContourGroup() = default;

void CSmithContourGroup::SetupContourBuilder() {
  BaseCurveBuilder* builder = GetCurveBuilderForEdit();
  if (!KX_ASSERT_TEXT(builder != nullptr, "builder")) return;
  builder->ClearColumnKinds();
  builder->AddColumnKind(kRealColumnKind);
  builder->AddColumnKind(kRealColumnKind);
  builder->ResetNormalization();
  builder->WholeCurveInterpolationOff();
  builder->SetOptionFlag(false);
  // The columns are crossed on purpose: the first source takes the grid's Y column, which
  // CSmithContourCurveBuilder tests as column 1 to find the angles.
  builder->SetComponentSources({.m_component = kRealComponent, .m_column = kYColumn},
                               {.m_component = kRealComponent, .m_column = kXColumn});
}

bool CSmithContourGroup::GetCurveValuesAtSweepIndex(std::vector<Value>& values, long sweepIndex,
                                                    long curveDrawingID) const {
  if (curveDrawingID != id::invalidID)
    return PolarCurveGroup::GetCurveValuesAtSweepIndex(values, sweepIndex, curveDrawingID);
  // The caller must pass in exactly the angle and the magnitude, in that order; the read-outs are
  // appended behind them. With both grids shown the list grows from 2 to 6 values, with neither to
  // 4.
  if (values.size() != 2) return false;
  const double angle = values[0].GetValue();
  const double magnitude = values[1].GetValue();
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  if (IPlotDoc* doc = GetPlotDoc()) doc->GetDocAttribServer().GetAttrib(&pPPRA, -1);
  // An unbounded quantity has no value to show, as on the Smith chart's own read-outs.
  if (KX_ASSERT(pPPRA)) {
    if (pPPRA->GetShowImpedanceGrid())
      values.emplace_back(SmithMath::ImpedanceReadout(angle, magnitude), Units::knone);
    if (pPPRA->GetShowAdmittanceGrid())
      values.emplace_back(SmithMath::AdmittanceReadout(angle, magnitude), Units::knone);
  }
  values.emplace_back(SmithMath::QReadout(angle, magnitude), Units::knone);
  values.emplace_back(SmithMath::VSWRReadout(magnitude), Units::knone);
  return true;
}

void* CSmithContourGroup::GetInterface(const std::type_info& type) {
  // The cast to ICurveGroup* before the conversion to void* matters: the caller can only cast back
  // to that exact type, and a base's address may differ from this.
  if (type == typeid(ICurveGroup*)) return static_cast<ICurveGroup*>(this);
  return nullptr;
}

void CSmithContourGroup::CreateStockSources() { PolarCurveGroup::CreateStockSources(); }
