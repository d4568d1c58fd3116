/*
 * Draws one digital row and writes the value text of its samples. Drawing goes through the shared
 * row part, which leaves the step and enum trace types to RenderOtherTraceType here. The texts
 * start from the normalised segments: a sample's Y is taken back to its integer code and formatted
 * in the wanted representation, unless the cached texts already have it. Texts are kept per
 * segment and per sample, so an index into the segments is also an index into the texts.
 */
#include "digital/DigitalCurveDrawing.h"

#include <cmath>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianDataTransform.h"
#include "digital/DigitalRowDrawingUtil.h"
#include "digital/DigitalWaveformRenderer.h"
#include "digitaldata/DigitalChecks.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "engine/CurveRenderer.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/Column.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/StackedPropertyServers.h"

DigitalCurveDrawing::DigitalCurveDrawing(long drawingID, ICurveDataSource* source,
                                         ICurveMediator* mediator, ICurveGroup* group, float depth,
                                         IPlotDoc* doc)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc, nullptr),
      BaseDigitalRowDrawing(*this, false) {
  // The factory may be unset, in which case no property server is set here. It runs in the
  // constructor's body, after both base parts are built, because it is handed this object.
  if (auto make = StackedPropertyServers::Installed().makeDigitalCurve)
    SetPropertyServer(make(doc, source, this));
}

DigitalCurveDrawing::~DigitalCurveDrawing() = default;

void DigitalCurveDrawing::RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df,
                                       IPlotRefreshContext* context, bool highlight, bool,
                                       bool transparent, float transparency) {
  // The emphasise flag is unnamed above because the row part takes no such argument. The mediator
  // goes along as the source of the legend font for the value texts.
  RenderRow(GetCurveRenderAttribute(), GetMediator(), df, device, context, highlight, transparent,
            transparency);
}

void DigitalCurveDrawing::DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                                      IDraw3DDevice* device, IPlotRefreshContext*) {
  DrawRowSymbols(cra, df, device);
}

void DigitalCurveDrawing::RenderCurve(IDraw3DDevice*, IPlotRefreshContext*) {
  // UseDLIstForCurve answers false, so drawing is expected through RenderCurve2 and a call here is
  // reported as a failure.
  KX_FAIL("DList variant of RenderCurve is not supported in DigitalCurveDrawing!!");
}

// Only steps and enum levels are drawn here, and both cases return. Events and literals break out
// to the failing check at the end, as does a value outside the enumeration. There is no default
// label, so a compiler can warn when a new trace type is not handled.
void DigitalCurveDrawing::RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun* df,
                                               bool refresh) {
  switch (type) {
    case kDTT_DIGITAL:
      CurveRenderer().RenderDigital(df, GetGroupProbe(), GetDrawingID(), GetSegments(), GetDepth(),
                                    refresh);
      return;
    case kDTT_ENUM: {
      // GetYType gives kUnknownParam when the source or its Y column is missing, so this test also
      // stops a row without data before a scheme is looked up.
      if (!DIGITAL_CHECK(GetYType() == val::kEnumParam,
                         "GetCurveDataSource().GetYColumn().GetParameterType() == "
                         "val::kEnumParam"))
        return;
      const EnumDisplayScheme* scheme = FindEnumScheme();
      if (scheme == nullptr) {
        KX_FAIL("No display scheme found for enum!!");
        return;
      }
      DigitalWaveformRenderer().RenderEnum(*scheme, GetSegments(), df, GetGroupProbe(),
                                           GetDrawingID(), GetDepth(), refresh);
      return;
    }
    case kDTT_EVENT:
    case kDTT_LITERAL:
      break;
  }
  DIGITAL_CHECK(false, "0");
}

// An explicit representation is returned as it is, even one the Y type does not support;
// BuildLiteralStrings deals with that. A type without a default of its own trips the check and
// falls back to ASCII, so callers do not get kDRT_DEFAULT back.
DataRepresentationType DigitalCurveDrawing::ResolveRepresentation(
    DataRepresentationType representation, val::ParameterType yType) {
  if (representation != kDRT_DEFAULT) return representation;
  const DataRepresentationType resolved = DefaultRepresentationOf(yType);
  if (resolved != kDRT_DEFAULT) return resolved;
  DIGITAL_CHECK(false, "0");
  return kDRT_ASCII;
}

val::ParameterType DigitalCurveDrawing::GetYType() const {
  const ICurveDataSource* source = GetCurveDataSource();
  const Column* yColumn = source ? source->GetYColumn() : nullptr;
  return yColumn ? yColumn->GetParameterType() : val::kUnknownParam;
}

const EnumDisplayScheme* DigitalCurveDrawing::FindEnumScheme() const {
  IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  if (doc == nullptr || source == nullptr) return nullptr;
  long traceID = -1, curveID = -1, subID = -1;
  // Schemes are looked up by trace, so the curve source's ID is first mapped to its trace. The
  // curve and sub IDs are filled by the same call but not used here.
  doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, source->GetID());
  const EnumDisplaySchemeManager* pEnumDispMgr = doc->GetDataModel().GetEnumDisplaySchemeManager();
  if (!KX_ASSERT(pEnumDispMgr)) {
    KX_FAIL("No enum display manager found");
    return nullptr;
  }
  return pEnumDispMgr->GetEnumDisplaySchemeForTrace(traceID);
}

bool DigitalCurveDrawing::GetLiteralStrings(LiteralStrings& strings,
                                            DataRepresentationType representation) const {
  const val::ParameterType yType = GetYType();
  const DataRepresentationType drt = ResolveRepresentation(representation, yType);
  IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  // The cache serves only a request for the representation the row's attribute names. Both sides
  // are resolved before they are compared: on an integer row set to Default, a request for
  // SignedDecimal matches and is answered from the cache.
  if (!m_DRTLiteralVecVec.empty()) {
    const CurveDigitalAttribute* pCDA = DigitalRowDrawingUtil::FindDigitalAttribute(*this);
    if (KX_ASSERT(pCDA) &&
        ResolveRepresentation(pCDA->GetDataRepresentation(*this), yType) == drt) {
      strings = m_DRTLiteralVecVec;
      return true;
    }
  }
  postp::EnumTypeInfo enumType;
  const EnumDisplayScheme* pEnumScheme = nullptr;
  const bool isEnum = yType == val::kEnumParam;
  if (isEnum) {
    // An enum row needs the document, the source and the type information. When one is missing the
    // method returns before touching the caller's strings.
    if (doc == nullptr || source == nullptr) return false;
    long traceID = -1, curveID = -1, subID = -1;
    doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, source->GetID());
    const IPlotOwner* owner = doc->GetPlotOwner();
    if (owner == nullptr || !owner->GetEnumTypeInfo(enumType, traceID, curveID)) return false;
    // A null scheme is passed on rather than refused here, because an unsupported representation
    // yields "?" texts without needing one.
    pEnumScheme = FindEnumScheme();
  }
  const std::vector<CurveSegmentRenderData>& segments = GetSegments();
  if (segments.empty()) return true;
  strings.clear();
  // The loop goes on after a segment fails, so the result still has one entry per segment. Readers
  // pair texts and segments by index and reject differing counts.
  bool allOk = true;
  for (const CurveSegmentRenderData& segment : segments) {
    strings.emplace_back();
    const bool bOk = BuildLiteralStrings(strings.back(), segment, drt, pEnumScheme,
                                         isEnum ? &enumType : nullptr);
    KX_ASSERT(bOk);
    allOk = allOk && bOk;
  }
  return allOk;
}

// Gives one text per Y sample, in sample order, because the row's read-out finds an index among
// the X values and uses it to pick the text.
bool DigitalCurveDrawing::BuildLiteralStrings(std::vector<AString>& out,
                                              const CurveSegmentRenderData& segment,
                                              DataRepresentationType drt,
                                              const EnumDisplayScheme* pEnumScheme,
                                              const postp::EnumTypeInfo* pEnumTypeInfo) const {
  KX_ASSERT(drt != kDRT_DEFAULT);
  const std::vector<double>& xVals = segment.m_xVec;
  const std::vector<double>& yVals = segment.m_yVec;
  KX_ASSERT(xVals.size() == yVals.size());
  out.clear();
  const auto* group = dynamic_cast<const CartesianCurveGroup*>(GetCurveGroup());
  if (group == nullptr)
    return KX_FAIL("Not a cartesianCurveGroup in DigitalCurveDrawing::BuildLiteralStrings!!");
  // The segment holds normalised values: back to the axis's values, rounded to the codes.
  const CartesianDataTransform transform(*group);
  const int yAxis = group->GetCurveYAxis(*this);
  std::vector<int> values;
  values.reserve(yVals.size());
  for (double y : yVals) {
    int xformErr = CartesianDataTransform::NO_TRANSFORM_ERROR;
    const double si = transform.NormalizedToSI(y, yAxis, xformErr);
    KX_ASSERT(xformErr == CartesianDataTransform::NO_TRANSFORM_ERROR);
    // Going to normalised values and back can leave a tiny error: 6.9999998 must become 7, where a
    // plain cast would cut it to 6.
    values.push_back(static_cast<int>(std::lround(si)));
  }
  const val::ParameterType yType = GetYType();
  // An unsupported representation is not an error: three samples give three "?" texts, and the
  // counts of texts and samples still match.
  if (!IsDataRepresentationSupported(drt, yType)) {
    out.assign(values.size(), AString(L"?"));
    return true;
  }
  if (yType != val::kEnumParam) {
    FormatDigitalValues(out, values, drt, yType);
    return true;
  }
  KX_ASSERT(yType == val::kEnumParam);
  // Other Y types have returned by now. GetLiteralStrings passes null type information for those,
  // so the two pointers are required only from here on.
  if (!KX_ASSERT(pEnumScheme) || !KX_ASSERT(pEnumTypeInfo)) return false;
  FormatDigitalEnumValues(out, values, drt, *pEnumScheme, *pEnumTypeInfo);
  return true;
}
