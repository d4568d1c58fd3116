#pragma once
// What the plot's sub-view render controllers share: the sub-view's id and its layout attribute,
// found through the attribute server, the camera limits they keep and the check that a camera
// can be shown. Sub-views answer no further interface and are not clipped.
#include <cstddef>

#include "kxcore/string/AString.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotApi.h"

class BasicLayoutAttribute;
namespace io {
class CBlock_func;
class CBlock_named_value;
}  // namespace io
class PlotAttributeServer;

class PLOT_API BasePlotSubViewController : public IPlotSubViewRenderController {
 public:
  ~BasePlotSubViewController() override;

  void* GetInterface(const std::type_info& type) override;
  long GetSubViewID() const override { return m_subViewID; }
  // Whether the sub-view has a layout attribute.
  bool HasLayout() const override;
  // An empty rectangle and false.
  bool GetClipRect(RECT& out) const override;

  // A camera's limits; the unit square unless given.
  struct Camera {
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
    void GetLimits(float& outX0, float& outX1, float& outY0, float& outY1) const;
    bool operator==(const Camera&) const = default;
  };
  // Says that a saved camera that cannot be taken (the item named by `key`) was read as `taken`:
  // message 45181 with the limits read and those taken.
  static void PostCameraRepaired(const AString& key, const Camera& read, const Camera& taken);

 protected:
  BasePlotSubViewController(long subViewID, PlotAttributeServer* attrServer);

  // Null without an attribute server or without the sub-view's attribute.
  const BasicLayoutAttribute* GetLayoutAttribute() const;
  // Why the camera cannot be shown, or nullptr when it can.
  static const char* WhyUnusable(const Camera& camera);
  // Why a camera read from a file cannot be the view, or nullptr: as above, or narrower than
  // any zoom makes.
  static const char* WhySavedUnusable(const Camera& camera);
  // The value at a place of a saved camera item; null past its end or for a nested item.
  static const io::CBlock_named_value* SavedCameraItem(const io::CBlock_func& camera,
                                                       std::size_t at);
  // Reads the real saved at place `at` of the camera item into `value` (kept past the item's
  // end); a damaged one is said naming the item. A camera is single precision: a value the
  // single merely rounds is kept; one it cannot come near (beyond its range, below its smallest, or
  // no number) is said with the repair message. A limit beyond the single's range is read as an
  // infinity, for the camera to be repaired as a whole; a spare one (no limit, kept for the file)
  // is read as 0.
  enum class SavedReal { kLimit, kSpare };
  static void ReadCameraReal(const io::CBlock_func& camera, std::size_t at, SavedReal role,
                             float& value);

 private:
  long m_subViewID;
  PlotAttributeServer* m_pAttrServer;
};
