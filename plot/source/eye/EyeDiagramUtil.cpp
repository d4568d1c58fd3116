/*
 * Looks up eye settings and sub-view tags for the eye plot's classes. The period, delay, crossing
 * amplitude and center queries share one path: OwnerOf turns the source id into trace and curve
 * ids, and the plot's owner is then asked with them. The sub-plot tag is an integer item in a map
 * attribute, written and read under the same item name. Sub-view names and codes come from one
 * small table, so the two stay paired.
 */
#include "eye/EyeDiagramUtil.h"

#include "attributes/MapAttribute.h"
#include "kxcore/diag/Assert.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"

namespace {

const wchar_t* const kEyeSubPlotItem = L"eye.subplot";
// Lies outside the two kinds 0 and 1, so an untagged id cannot be taken for either sub-view.
constexpr int kNoEyeSubPlot = 2;

struct SubView {
  const wchar_t* name;
  int code;
};

// The eye sub-view (kind 0) and the full-waveform Cartesian one (kind 1); any other kind is
// reported and answers the unknown sub-view.
const SubView& SubViewOf(int kind) {
  // The kind is the index, so the order of the entries matters: kind 1 reads the second entry and
  // gives "EyeCartesian" with code 0.
  static const SubView kSubViews[] = {{L"Eye", 4}, {L"EyeCartesian", 0}};
  static const SubView kUnknown = {L"EyeUnknown", 5};
  if (kind == 0 || kind == 1) return kSubViews[kind];
  KX_FAIL("An eye plot has the eye and the Cartesian sub-view only");
  return kUnknown;
}

// The trace (and curve) of the source and the host that keeps their settings; null when either
// is unknown.
const IPlotOwner* OwnerOf(const IPlotDoc& doc, const IPlotDataSource& source, long& traceID,
                          long& curveID) {
  // The ids are output arguments and must not be used when the result is null.
  if (!doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source.GetID()))
    return nullptr;
  return doc.GetPlotOwner();
}

}  // namespace

bool QueryEyePeriod(double& unitInterval, double& startOffset, const IPlotDoc& doc,
                    const IPlotDataSource& source) {
  long traceID = 0, curveID = 0;
  const IPlotOwner* owner = OwnerOf(doc, source, traceID, curveID);
  // The owner's call needs this argument, but its value is dropped.
  short reserved = 0;
  return owner != nullptr &&
         owner->GetEyePeriod(traceID, curveID, unitInterval, startOffset, reserved);
}

void QueryEyeDelay(bool& automatic, double& delay, const IPlotDoc& doc,
                   const IPlotDataSource& source) {
  long traceID = 0, curveID = 0;
  // The curve id is found but not passed on: the delay is asked for by trace, so curves of one
  // trace share it. The crossing amplitude and the center work the same way.
  if (const IPlotOwner* owner = OwnerOf(doc, source, traceID, curveID))
    owner->GetEyeDelay(traceID, automatic, delay);
}

void QueryEyeCrossingAmplitude(bool& automatic, double& amplitude, const IPlotDoc& doc,
                               const IPlotDataSource& source) {
  long traceID = 0, curveID = 0;
  if (const IPlotOwner* owner = OwnerOf(doc, source, traceID, curveID))
    owner->GetEyeCrossingAmplitude(traceID, automatic, amplitude);
}

void QueryEyeCenter(bool& automatic, double& center, const IPlotDoc& doc,
                    const IPlotDataSource& source) {
  long traceID = 0, curveID = 0;
  if (const IPlotOwner* owner = OwnerOf(doc, source, traceID, curveID))
    owner->GetEyeCenter(traceID, automatic, center);
}

int GetEyeSubPlot(const PlotAttributeServer& server, long id) {
  const MapAttribute* map = nullptr;
  int value = kNoEyeSubPlot;
  // The tests run left to right, so the map is touched only after a successful lookup. A map
  // without the item falls through to the constant and not to whatever the variable holds.
  if (server.GetAttrib(&map, id) && map != nullptr && map->GetIntValue(kEyeSubPlotItem, value))
    return value;
  return kNoEyeSubPlot;
}

void SetEyeSubPlot(PlotAttributeServer& server, long id, int value) {
  MapAttribute::TagInt(server, id, kEyeSubPlotItem, value);
}

AString GetEyeSubViewName(int kind) { return SubViewOf(kind).name; }

int GetEyeSubViewCode(int kind) { return SubViewOf(kind).code; }

const EyeDisplayTypeAttribute* GetEyeDisplayTypeAttribute(const IPlotDoc& doc) {
  const EyeDisplayTypeAttribute* eye = nullptr;
  return doc.GetDocAttribServer().GetAttribute(&eye, -1) ? eye : nullptr;
}
