/*
 * Adds the enum display scheme button to the rows that the shared digital row server lists for a
 * curve, and applies the scheme the button comes back with. Listing finds the trace behind the
 * curve's source and hands its ID to the button's client; applying reads the scheme and the trace
 * ID back from that client. The scheme is edited through the document's scheme manager under the
 * command and is not written into the cloned attribute.
 */
#include "properties/DigitalCurveProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/PropList.h"
#include "plot/CEnumDisplaySchemeButtonClient.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "properties/DigitalRowPropUtil.h"
#include "properties/PropRows.h"

namespace {

// The row a digital enum signal lists beside the digital rows (DigitalRowPropUtil's).
enum class DigitalCurveRow : int {
  kEnumDisplayScheme = kDigitalCurveRowBlock + 1,
};
constexpr auto kDigitalCurveRows = MakePropRows<DigitalCurveRow>({
    {DigitalCurveRow::kEnumDisplayScheme, L"Enum Display Scheme"},
});

}  // namespace

DigitalCurveProperty::DigitalCurveProperty(IPlotDoc* doc, ICurveDataSource* source,
                                           CurveDrawing* drawing)
    : BaseDigitalRowProperty(doc, source, drawing, false) {}

DigitalCurveProperty::~DigitalCurveProperty() = default;

bool DigitalCurveProperty::AddKindRows(PropList& list) {
  const bool enumSignal = DigitalRowPropUtil::IsEnumSignal(*GetCurveDrawing());
  if (enumSignal) AddEnumSchemeRow(list);
  return !enumSignal;
}

void DigitalCurveProperty::AddEnumSchemeRow(PropList& list) {
  IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDrawing()->GetCurveDataSource();
  long traceID = 0;
  long curveID = 0;
  long subID = 0;
  // The order of the tests matters: document and source must be known before the lookup uses them.
  // Of the three IDs it fills, only the trace's is needed here.
  const bool traceFound =
      doc != nullptr && source != nullptr &&
      doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, source->GetID());
  if (!KX_ASSERT_TEXT(traceFound, "traceFound")) return;
  list.AddButtonProp(
      kDigitalCurveRows[DigitalCurveRow::kEnumDisplayScheme],
      new CEnumDisplaySchemeButtonClient(doc->GetPlotOwner(), traceID, &doc->GetDataModel()),
      AString(), MakePropFlags(256));
}

bool DigitalCurveProperty::ApplyEnumSchemeRows(IVelmarCommand* command, const Props& props,
                                               CPlotVelmarCommandInfo* record, long ownerID) {
  bool applied = false;
  // A row that fails a check is skipped and the rest still run, so true means at least one scheme
  // was applied, not that all were.
  for (const Property* row : props) {
    if (kDigitalCurveRows.Of(*row) != DigitalCurveRow::kEnumDisplayScheme) continue;
    const auto* button = dynamic_cast<const ButtonProp*>(row);
    const auto* client =
        button ? dynamic_cast<const CEnumDisplaySchemeButtonClient*>(button->GetClient()) : nullptr;
    if (!KX_ASSERT_TEXT(client, "buttonProp")) continue;
    // A client that holds no scheme was neither confirmed nor scripted: nothing to apply.
    const EnumDisplayScheme* scheme = client->GetEnumDisplayScheme();
    if (scheme == nullptr) continue;
    // The manager is asked for only once there is a scheme to apply, so an unconfirmed button does
    // not open the schemes for editing.
    IPlotDoc* doc = GetPlotDoc();
    EnumDisplaySchemeManager* schemes =
        doc ? doc->GetDataModel().GetEnumDisplaySchemeManagerForEdit() : nullptr;
    if (!KX_ASSERT_TEXT(schemes, "enumMgr")) continue;
    if (!KX_ASSERT_TEXT(
            schemes->EditEnumDisplaySchemeForTrace(*scheme, client->GetTraceID(), command),
            "editRetVal"))
      continue;
    // Recorded only after the edit succeeded; a refused one leaves no flag behind.
    const ICurveDataSource* source = GetCurveDrawing()->GetCurveDataSource();
    if (record != nullptr && source != nullptr)
      record->RecordEditedDataSourceWithFlag(DigitalRowPropUtil::kRepresentationFlag,
                                             source->GetID(), ownerID);
    applied = true;
  }
  return applied;
}

bool DigitalCurveProperty::ApplyToAttributeWithCommand(IVelmarCommand* command,
                                                       IPlotAttribute& clone, const Props& props,
                                                       CPlotVelmarCommandInfo* record,
                                                       long ownerID) {
  const bool rows = ApplyToAttribute(clone, props, record, ownerID);
  // The scheme lies outside the clone, so this test ties it to one attribute class; otherwise the
  // same rows would edit it again for each further attribute handed in.
  if (GetCurveDrawing() == nullptr || dynamic_cast<CurveDigitalAttribute*>(&clone) == nullptr)
    return rows;
  // The scheme call stands left of the || so that it runs even when the shared rows have already
  // applied.
  return ApplyEnumSchemeRows(command, props, record, ownerID) || rows;
}
