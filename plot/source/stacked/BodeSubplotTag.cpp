#include "stacked/BodeSubplotTag.h"

#include <memory>

#include "attributes/MapAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {
const wchar_t* const kBodeSubplotItem = L"bode.subplot";
}  // namespace

void BodeSubplotTag::Tag(IPlotDoc& doc, long id, int role) {
  auto tag = std::make_unique<MapAttribute>();
  tag->SetIntValue(kBodeSubplotItem, role);
  doc.GetDocAttribServer().SetAttrib(tag.release(), id);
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
  isMagnitude = role == kMagnitude;
  isPhase = role == kPhase;
}
