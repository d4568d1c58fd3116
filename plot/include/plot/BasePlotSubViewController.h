#pragma once
// What the plot's sub-view render controllers share: the sub-view's id and its layout attribute,
// found through the attribute server, the camera limits they keep and the check that a camera
// can be shown. Sub-views answer no further interface and are not clipped.
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotApi.h"

class BasicLayoutAttribute;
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

 protected:
  // A camera's limits; the unit square unless given.
  struct Camera {
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
    void GetLimits(float& outX0, float& outX1, float& outY0, float& outY1) const;
  };

  BasePlotSubViewController(long subViewID, PlotAttributeServer* attrServer);

  // Null without an attribute server or without the sub-view's attribute.
  const BasicLayoutAttribute* GetLayoutAttribute() const;
  // Why the camera cannot be shown, or nullptr when it can.
  static const char* WhyUnusable(const Camera& camera);
  // Says that a saved camera that cannot be shown (the item named by `key`) was read as `taken`:
  // message 45181 with the limits read and those taken.
  static void PostCameraRepaired(const wchar_t* key, const Camera& read, const Camera& taken);

 private:
  long m_subViewID;
  PlotAttributeServer* m_pAttrServer;
};
