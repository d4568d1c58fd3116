#pragma once
// Every plot-wide setting of an eye diagram, kept under the plot-level id -1: the front-panel
// (two unit interval) eye, the full-waveform sub-view and the eye's range mode, the unit
// interval separators and the overlay limit, the composite cloud of statistical eyes, the
// legend filter by an eye measurement, and the embedded mask, horizontal histogram and
// composite cloud colouring. Saved as "EyeDisplayTypeAttribute" with, in order,
// "FrontPanelEye", "ShowFullWave", "Histogram" { ... }, "Mask" { ... }, "EyeRangeMin",
// "EyeRangeMax", "EyeRangeMode", "UISepLineClr", "OverlayUICount",
// "EyeCloudRenderAttribute" { ... }, "FilterCond", "FilterFunc", "ShowComp",
// "CompDeEmphTrans". The filter is saved by its names.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/EyeHistogramAttribute.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API EyeDisplayTypeAttribute
    : public PlotAttributeImpl<EyeDisplayTypeAttribute, BasePlotDocAttribute,
                               L"EyeDisplayTypeAttribute"> {
 public:
  enum EEyeRangeMode { kFullRange = 0, kZoomRange = 1, kManualRange = 2 };
  static constexpr int kNumEyeRangeModes = 3;
  static constexpr int kNumFilterConditions = 2;  // 0 "Min", 1 "Max"
  static constexpr int kNumFilterFunctions = 12;  // 0 "None", then the eye measurements
  static constexpr int kDefaultOverlayUICount = 40;

  EyeDisplayTypeAttribute();
  ~EyeDisplayTypeAttribute() override;

  bool GetFrontPanelEye() const { return m_frontPanelEye; }
  void SetFrontPanelEye(bool frontPanel) { m_frontPanelEye = frontPanel; }
  bool GetShowFullWave() const { return m_showFullWave; }
  void SetShowFullWave(bool show) { m_showFullWave = show; }
  int GetEyeRangeMode() const { return m_eyeRangeMode; }
  void SetEyeRangeMode(int mode) { m_eyeRangeMode = mode; }
  // The stored mode while the full waveform is shown, else full range: what the eye drawings
  // follow.
  int GetEffectiveEyeRangeMode() const { return m_showFullWave ? m_eyeRangeMode : kFullRange; }
  double GetEyeRangeMin() const { return m_eyeRangeMin; }
  double GetEyeRangeMax() const { return m_eyeRangeMax; }
  void SetEyeRange(double min, double max);
  COLORREF GetUISepLineColor() const { return m_uiSepLineColor; }
  void SetUISepLineColor(COLORREF color) { m_uiSepLineColor = color; }
  int GetOverlayUICount() const { return m_overlayUICount; }
  // Kept in SettingRanges::kOverlayCount; a count outside it is not stored (false).
  bool SetOverlayUICount(int count);
  bool GetShowComp() const { return m_showComp; }
  void SetShowComp(bool show) { m_showComp = show; }
  float GetCompDeEmphTrans() const { return m_compDeEmphTrans; }
  // Stores nothing outside SettingRanges::kTransparency, and answers false then.
  bool SetCompDeEmphTrans(float transparency);
  int GetFilterCondition() const { return m_filterCondition; }
  int GetFilterFunction() const { return m_filterFunction; }
  void SetFilter(int condition, int function);

  const EyeMaskAttribute& GetMaskAttribute() const { return m_mask; }
  EyeMaskAttribute& GetMaskAttributeForEdit() { return m_mask; }
  const EyeHistogramAttribute& GetHistogramAttribute() const { return m_histogram; }
  EyeHistogramAttribute& GetHistogramAttributeForEdit() { return m_histogram; }
  const EyeCloudRenderAttribute& GetCloudRenderAttribute() const { return m_cloud; }
  EyeCloudRenderAttribute& GetCloudRenderAttributeForEdit() { return m_cloud; }

  // Each clears the vector first. The range modes a menu offers: "Full range", "Zoom range".
  static void GetEyeRangeModeNames(std::vector<AString>& names);
  // "None", then the eleven eye measurements from "Min Eye Width" to "Eye Opening Factor".
  static void GetFilterFunctionNames(std::vector<AString>& names);
  // "Min", "Max".
  static void GetFilterConditionNames(std::vector<AString>& names);

  EyeDisplayTypeAttribute* CloneAttribute() const override { return NewCopy(); }
  // The cloud, the histogram and the mask are valid, the overlay count is positive and the
  // composite transparency lies in 0..1; checked in this order.
  bool IsValid() const override;

 protected:
  // Repairs what it reads, each with message 45181 and adding 1: a range mode outside 0..2
  // becomes 0, an overlay count outside its setting's range 40, a composite transparency outside
  // 0..1 becomes 0. A filter key that is missing reads as 0 ("Min", "None").
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  bool m_frontPanelEye;
  bool m_showFullWave;
  EyeMaskAttribute m_mask;
  EyeHistogramAttribute m_histogram;
  int m_eyeRangeMode;
  double m_eyeRangeMin;
  double m_eyeRangeMax;
  COLORREF m_uiSepLineColor;
  int m_overlayUICount;
  bool m_showComp;
  float m_compDeEmphTrans;
  EyeCloudRenderAttribute m_cloud;
  int m_filterCondition;
  int m_filterFunction;
};
