/*
 * Keeps the settings of an eye display: what is shown, the eye range, the overlay count, the curve
 * filter, and the embedded cloud, histogram and mask settings. Two of the setters store through a
 * range in SettingRanges and report the outcome, while the others here store what they are given.
 * DoDataExchangeFields both writes and reads the block, with the reading flag giving the
 * direction. The name tables feed the name lists handed to callers, and the two filter tables also
 * supply the words written in a saved block, so their order and spelling matter to both.
 */
#include "plot/EyeDisplayTypeAttribute.h"

#include <array>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/SettingRanges.h"

namespace {

// The table is built on the first call and shared afterwards, so it does not depend on the order
// in which static objects are set up. A name's position is its mode number.
const std::array<AString, EyeDisplayTypeAttribute::kNumEyeRangeModes>& EyeRangeModeNames() {
  static const std::array<AString, EyeDisplayTypeAttribute::kNumEyeRangeModes> names = {
      L"Full range", L"Zoom range", L"Manual range"};
  return names;
}

// Saved blocks hold these words, not their positions. Changing a word makes blocks saved with the
// old one read as entry 0, "Min".
const std::array<AString, EyeDisplayTypeAttribute::kNumFilterConditions>& FilterConditionNames() {
  static const std::array<AString, EyeDisplayTypeAttribute::kNumFilterConditions> names = {L"Min",
                                                                                           L"Max"};
  return names;
}

// Entry 0 must stay "None": it is the fallback for a missing or unknown saved name, and it is the
// constructor's value.
const std::array<AString, EyeDisplayTypeAttribute::kNumFilterFunctions>& FilterFunctionNames() {
  static const std::array<AString, EyeDisplayTypeAttribute::kNumFilterFunctions> names = {
      L"None",           L"Min Eye Width", L"Min Eye Height",      L"Eye Jitter PP",
      L"Eye Jitter RMS", L"Eye Width",     L"Eye Height",          L"Eye Amplitude",
      L"Eye Level Zero", L"Eye Level One", L"Eye Signal To Noise", L"Eye Opening Factor"};
  return names;
}

// Replaces whatever the caller's list held with the first count names. The count is not checked
// against N, so a caller must not pass more than the table holds.
template <std::size_t N>
void FillNames(const std::array<AString, N>& table, std::size_t count,
               std::vector<AString>& names) {
  names.assign(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

// The range of 0 to 1 is only a starting value, as the mode begins at full range.
EyeDisplayTypeAttribute::EyeDisplayTypeAttribute()
    : m_frontPanelEye(true),
      m_showFullWave(true),
      m_eyeRangeMode(kFullRange),
      m_eyeRangeMin(0.0),
      m_eyeRangeMax(1.0),
      m_uiSepLineColor(0x000000),
      m_overlayUICount(kDefaultOverlayUICount),
      m_showComp(true),
      m_compDeEmphTrans(0.98f),
      m_filterCondition(0),
      m_filterFunction(0) {}

EyeDisplayTypeAttribute::~EyeDisplayTypeAttribute() = default;

// The ends are stored as given and IsValid does not look at them, so the caller is responsible for
// their order. The range mode is left as it was.
void EyeDisplayTypeAttribute::SetEyeRange(double min, double max) {
  m_eyeRangeMin = min;
  m_eyeRangeMax = max;
}

// Both numbers are positions in the name tables and are stored unchecked: condition 1 with
// function 5 is "Max" with "Eye Width".
void EyeDisplayTypeAttribute::SetFilter(int condition, int function) {
  m_filterCondition = condition;
  m_filterFunction = function;
}

// The manual mode's own number serves as the count, so the names before it are copied. This holds
// only while the manual range is the last entry of the table.
void EyeDisplayTypeAttribute::GetEyeRangeModeNames(std::vector<AString>& names) {
  FillNames(EyeRangeModeNames(), kManualRange, names);  // no menu offers a manual range
}

void EyeDisplayTypeAttribute::GetFilterFunctionNames(std::vector<AString>& names) {
  FillNames(FilterFunctionNames(), kNumFilterFunctions, names);
}

void EyeDisplayTypeAttribute::GetFilterConditionNames(std::vector<AString>& names) {
  FillNames(FilterConditionNames(), kNumFilterConditions, names);
}

// A NaN transparency fails both comparisons and is refused, while 0 and 1 themselves pass. The
// filter and the eye range are not examined.
bool EyeDisplayTypeAttribute::IsValid() const {
  return m_cloud.IsValid() && m_histogram.IsValid() && m_mask.IsValid() && m_overlayUICount > 0 &&
         m_compDeEmphTrans >= 0.0f && m_compDeEmphTrans <= 1.0f;
}

// Uses the same range as the read of "OverlayUICount", so a user's value and a saved one meet one
// limit.
bool EyeDisplayTypeAttribute::SetOverlayUICount(int count) {
  return SettingRanges::kOverlayCount.Store(count, m_overlayUICount);
}

io::ReadError EyeDisplayTypeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  // Older blocks lack the front-panel switch: its result is not counted.
  DoDataExchangeFlag(block, reading, L"FrontPanelEye", m_frontPanelEye);
  // Results are added up from here and no failure returns early, so one damaged item does not keep
  // the later ones from being read.
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowFullWave", m_showFullWave);
  err += DoDataExchangeEmbedded(block, reading, L"Histogram", m_histogram);
  err += DoDataExchangeEmbedded(block, reading, L"Mask", m_mask);
  err += DoDataExchangeSaved(block, reading, L"EyeRangeMin", m_eyeRangeMin);
  err += DoDataExchangeSaved(block, reading, L"EyeRangeMax", m_eyeRangeMax);
  // The mode is saved as a number, unlike the filters, so the order of the modes is part of the
  // saved form.
  err += DoDataExchangeInRange(block, reading, L"EyeRangeMode", m_eyeRangeMode,
                               SavedRange<int>{.min = 0, .max = kNumEyeRangeModes - 1}, kFullRange);
  err += DoDataExchangeColor(block, reading, L"UISepLineClr", m_uiSepLineColor);
  err += DoDataExchangeInRange(block, reading, L"OverlayUICount", m_overlayUICount,
                               SettingRanges::kOverlayCount, kDefaultOverlayUICount);
  // The cloud is given the block itself and no key, unlike the histogram and the mask above.
  err += m_cloud.DoDataExchange(block, reading);
  // A missing or unknown name reads as 0: a filter of -1 would select no curve at all.
  err += DoDataExchangeSavedName(block, reading, L"FilterCond", 0, kNumFilterConditions,
                                 FilterConditionNames().data(), m_filterCondition);
  err += DoDataExchangeSavedName(block, reading, L"FilterFunc", 0, kNumFilterFunctions,
                                 FilterFunctionNames().data(), m_filterFunction);
  err += DoDataExchangeFlag(block, reading, L"ShowComp", m_showComp);
  // The fallback handed over is 0, not the 0.98 that a new attribute starts with.
  err += DoDataExchangeInRange(block, reading, L"CompDeEmphTrans", m_compDeEmphTrans,
                               SettingRanges::kTransparency, 0.0f);
  return err;
}

bool EyeDisplayTypeAttribute::SetCompDeEmphTrans(float transparency) {
  return SettingRanges::kTransparency.Store(transparency, m_compDeEmphTrans);
}
