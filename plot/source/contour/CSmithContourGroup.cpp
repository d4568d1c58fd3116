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
  builder->SetComponentSources({.m_component = kRealComponent, .m_column = kYColumn},
                               {.m_component = kRealComponent, .m_column = kXColumn});
}

bool CSmithContourGroup::GetCurveValuesAtSweepIndex(std::vector<Value>& values, long sweepIndex,
                                                    long curveDrawingID) const {
  if (curveDrawingID != id::invalidID)
    return PolarCurveGroup::GetCurveValuesAtSweepIndex(values, sweepIndex, curveDrawingID);
  if (values.size() != 2) return false;
  const double angle = values[0].GetValue();
  const double magnitude = values[1].GetValue();
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  if (IPlotDoc* doc = GetPlotDoc()) doc->GetDocAttribServer().GetAttrib(&pPPRA, -1);
  // The conversions' success flags do not decide: their stand-in values are shown.
  double a = 0.0, b = 0.0;
  if (KX_ASSERT(pPPRA)) {
    if (pPPRA->GetShowImpedanceGrid()) {
      SmithMath::ImpedanceFromReflection(angle, magnitude, a, b);
      values.emplace_back(std::complex<double>(a, b), Units::knone);
    }
    if (pPPRA->GetShowAdmittanceGrid()) {
      SmithMath::AdmittanceFromReflection(angle, magnitude, a, b);
      values.emplace_back(std::complex<double>(a, b), Units::knone);
    }
  }
  SmithMath::QFromReflection(angle, magnitude, a);
  values.emplace_back(a, Units::knone);
  SmithMath::VSWRFromReflection(angle, magnitude, a);
  values.emplace_back(a, Units::knone);
  return true;
}

void* CSmithContourGroup::GetInterface(const std::type_info& type) {
  if (type == typeid(ICurveGroup*)) return static_cast<ICurveGroup*>(this);
  return nullptr;
}

void CSmithContourGroup::CreateStockSources() { PolarCurveGroup::CreateStockSources(); }
