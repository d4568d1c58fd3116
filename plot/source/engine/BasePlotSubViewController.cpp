/*
 * Gives a sub-view its layout through the attribute server and checks and reads the camera limits
 * that a saved plot holds. The layout is looked up by sub-view id on each call, so nothing here
 * keeps a copy that could go stale. A saved camera is read one number at a time into values that
 * already hold defaults, and a number that had to be changed is posted as a message. Range checks
 * answer with a reason, or null when the range can be used.
 */
#include "plot/BasePlotSubViewController.h"

#include <cfloat>
#include <cmath>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/DataUtil.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "mfc/core/CRect.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"

BasePlotSubViewController::BasePlotSubViewController(long subViewID,
                                                     PlotAttributeServer* attrServer)
    : m_subViewID(subViewID), m_pAttrServer(attrServer) {}

BasePlotSubViewController::~BasePlotSubViewController() = default;

void* BasePlotSubViewController::GetInterface(const std::type_info& /*type*/) { return nullptr; }

bool BasePlotSubViewController::HasLayout() const { return GetLayoutAttribute() != nullptr; }

bool BasePlotSubViewController::GetClipRect(RECT& out) const {
  out = RECT{0, 0, 0, 0};
  return false;
}

void BasePlotSubViewController::Camera::GetLimits(float& outX0, float& outX1, float& outY0,
                                                  float& outY1) const {
  outX0 = x0;
  outX1 = x1;
  outY0 = y0;
  outY1 = y1;
}

// The pointer starts as null and stays so without a server; HasLayout takes null to mean that
// there is no layout.
const BasicLayoutAttribute* BasePlotSubViewController::GetLayoutAttribute() const {
  const BasicLayoutAttribute* layout = nullptr;
  if (m_pAttrServer != nullptr) m_pAttrServer->GetAttrib(&layout, m_subViewID);
  return layout;
}

// The x range is tested first, so a camera with both ranges bad gives the reason for x.
const char* BasePlotSubViewController::WhyUnusable(const Camera& camera) {
  if (const char* why = DataUtil::WhyCameraRangeUnusable(camera.x0, camera.x1)) return why;
  return DataUtil::WhyCameraRangeUnusable(camera.y0, camera.y1);
}

const char* BasePlotSubViewController::WhySavedUnusable(const Camera& camera) {
  if (const char* why = DataUtil::WhySavedCameraRangeUnusable(camera.x0, camera.x1)) return why;
  return DataUtil::WhySavedCameraRangeUnusable(camera.y0, camera.y1);
}

void BasePlotSubViewController::PostCameraRepaired(const AString& key, const Camera& read,
                                                   const Camera& taken) {
  const auto text = [](const Camera& c) {
    AString text;
    for (const float end : {c.x0, c.x1, c.y0, c.y1})
      text += (text.empty() ? L"" : L" ") + PlotUtils::MessageNumber(end);
    return text;
  };
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {key, text(read), text(taken)}, nullptr);
}

// An item of another kind gives null as well, and ReadCameraReal then keeps the caller's value and
// posts nothing.
const io::CBlock_named_value* BasePlotSubViewController::SavedCameraItem(
    const io::CBlock_func& camera, std::size_t at) {
  return dynamic_cast<const io::CBlock_named_value*>(camera.Item(at));
}

void BasePlotSubViewController::ReadCameraReal(const io::CBlock_func& camera, std::size_t at,
                                               SavedReal role, float& value) {
  const io::CBlock_named_value* item = SavedCameraItem(camera, at);
  if (item == nullptr) return;
  double d = value;
  const bool read = item->GetBlockValue().GetValue(d);
  const float single = DataUtil::ToCameraLimit(d);
  // A spare value means nothing to drawing: one that is no single is taken as 0, so that the
  // file saved back holds a value its next load keeps.
  const bool usable = std::isfinite(single) || role == SavedReal::kLimit;
  const float kept = usable ? single : 0.0f;
  // Rounding to single passes this test: 0.1 moves by about 1.5e-9, and the allowance is about
  // 1.2e-8. The allowance is relative, so a saved 0 must come back as exactly 0.
  const bool near = std::fabs(static_cast<double>(single) - d) <= std::fabs(d) * FLT_EPSILON;
  // A limit that is no single is said with its camera, as a whole.
  const bool saidWithCamera = role == SavedReal::kLimit && !std::isfinite(single);
  // A failed read leaves the caller's value as it was, and the message below then names that value
  // as the one taken.
  if (read) value = kept;
  if (!read || (!saidWithCamera && !(usable && near)))
    PostSavedValueRepaired(camera.GetName(), item->GetBlockValue(),
                           PlotUtils::MessageNumber(value));
}
