/*
 * Keeps a drawing's or source's half as an integer item in the document's attribute server, looked
 * up by id.
 */
#include "stacked/BodeSubplotTag.h"

#include "attributes/MapAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {
const wchar_t* const kBodeSubplotItem = L"bode.subplot";
}  // namespace

void BodeSubplotTag::Tag(IPlotDoc& doc, long id, int role) {
  MapAttribute::TagInt(doc.GetDocAttribServer(), id, kBodeSubplotItem, role);
}

void BodeSubplotTag::Read(const IPlotDoc& doc, long id, bool& isMagnitude, bool& isPhase) {
  isMagnitude = false;
  isPhase = false;
  const MapAttribute* tag = nullptr;
  int role = -1;
  if (!doc.GetDocAttribServer().GetAttrib(&tag, id) || tag == nullptr ||
      !tag->GetIntValue(kBodeSubplotItem, role)) {
    return;
  }
  // A stored role other than 0 or 1 sets neither flag, so its owner counts as untagged; both flags
  // are never set together.
  isMagnitude = role == kMagnitude;
  isPhase = role == kPhase;
}
