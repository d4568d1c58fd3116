#include "plot/CAxisScalingSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxvistools/vis/vis_Levels.h"
#include "plot/AttributeMessages.h"
#include "plot/SettingRanges.h"

namespace {

const wchar_t* const kScaleTypeNames[] = {L"Auto", L"User Limits", L"Specify Values"};
const wchar_t* const kLevelSpacingNames[] = {L"Linear", L"Log"};

// The allowed count of levels to define: none above the limit.
int LevelCount(unsigned divisions) {
  return divisions <= CAxisScalingSettings::kMaxDivisions ? static_cast<int>(divisions) : 0;
}

}  // namespace

CAxisScalingSettings::CAxisScalingSettings()
    : m_nLevelMethod(0),
      m_nScaleType(kAuto),
      m_min(0.0),
      m_max(0.0),
      m_nNumDivision(10),
      m_bLog(false) {}

CAxisScalingSettings::~CAxisScalingSettings() = default;
CAxisScalingSettings::CAxisScalingSettings(const CAxisScalingSettings&) = default;
CAxisScalingSettings& CAxisScalingSettings::operator=(const CAxisScalingSettings&) = default;

bool CAxisScalingSettings::operator==(const CAxisScalingSettings& o) const {
  // A list not yet regenerated equals its regeneration: both answer the same levels.
  return m_nLevelMethod == o.m_nLevelMethod && CurrentUserLevels() == o.CurrentUserLevels() &&
         m_nScaleType == o.m_nScaleType && m_min == o.m_min && m_max == o.m_max &&
         m_nNumDivision == o.m_nNumDivision && m_bLog == o.m_bLog;
}

bool CAxisScalingSettings::SetNumDivisions(unsigned divisions) {
  if (!SettingRanges::kContourDivisions.Admits(divisions)) return false;
  m_nNumDivision = divisions;
  return true;
}

void CAxisScalingSettings::SetMinMax(double min, double max) {
  m_min = min;
  m_max = max;
}

void CAxisScalingSettings::DefineFromRange(vis_Levels& levels, int count) const {
  levels.Def(m_bLog ? vis_Levels::kLogarithmic : vis_Levels::kLinear, count);
  // An empty range is widened by one percent each way, so its levels still differ.
  if (m_min == m_max)
    levels.SetMinMax(static_cast<float>(0.99 * m_min), static_cast<float>(1.01 * m_max));
  else
    levels.SetMinMax(static_cast<float>(m_min), static_cast<float>(m_max));
  levels.Generate(m_nLevelMethod);
}

void CAxisScalingSettings::SetupLevels(vis_Levels& levels) const {
  const int count = LevelCount(m_nNumDivision);
  if (m_nScaleType != kSpecifyValues) {
    DefineFromRange(levels, count);
    return;
  }
  KX_ASSERT(m_userLevels.size() == m_nNumDivision);
  levels.Def(m_bLog ? vis_Levels::kLogarithmic : vis_Levels::kLinear, count);
  // Levels the list lacks repeat its last value (0 without any).
  double last = 0.0;
  for (int i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(i) < m_userLevels.size()) last = m_userLevels[i];
    levels.SetValue(i + 1, static_cast<float>(last));
  }
  levels.SetMinMax(static_cast<float>(GetMin()), static_cast<float>(GetMax()));
}

double CAxisScalingSettings::GetMin() const {
  if (m_nScaleType == kSpecifyValues && !m_userLevels.empty()) return m_userLevels.front();
  return m_min;
}

double CAxisScalingSettings::GetMax() const {
  if (m_nScaleType == kSpecifyValues && !m_userLevels.empty()) return m_userLevels.back();
  return m_max;
}

bool CAxisScalingSettings::Validate() const {
  bool valid = true;
  if (m_max < m_min) {
    PlotUtils::PostMessage(1, AttributeMessages::kContourMaxBelowMin, -1,
                           {PlotUtils::MessageNumber(m_min), PlotUtils::MessageNumber(m_max)},
                           nullptr);
    valid = false;
  }
  if (!SettingRanges::kContourDivisions.Admits(m_nNumDivision)) {
    PlotUtils::PostMessage(1, AttributeMessages::kContourDivisionsOutOfRange, -1,
                           {AString::Format(L"%u", m_nNumDivision)}, nullptr);
    return false;
  }
  if (m_nScaleType == kSpecifyValues && m_userLevels.size() != m_nNumDivision) return false;
  // Given levels run upward, as the colour key does: a list that falls is refused with the
  // message of a maximum below the minimum.
  if (m_nScaleType == kSpecifyValues) {
    const auto falls = std::adjacent_find(m_userLevels.begin(), m_userLevels.end(),
                                          [](double a, double b) { return !(a < b); });
    if (falls != m_userLevels.end()) {
      PlotUtils::PostMessage(1, AttributeMessages::kContourMaxBelowMin, -1,
                             {PlotUtils::MessageNumber(*falls), PlotUtils::MessageNumber(falls[1])},
                             nullptr);
      return false;
    }
  }
  return valid;
}

const std::vector<double>& CAxisScalingSettings::GetUserLevels() {
  if (m_userLevels.size() != m_nNumDivision) RegenerateUserLevels();
  return m_userLevels;
}

std::vector<double> CAxisScalingSettings::CurrentUserLevels() const {
  if (m_userLevels.size() == m_nNumDivision) return m_userLevels;
  CAxisScalingSettings regenerated = *this;
  regenerated.RegenerateUserLevels();
  return regenerated.m_userLevels;
}

void CAxisScalingSettings::RegenerateUserLevels() {
  // The setter and the reader keep the count within the limit; no list is made beyond it.
  if (m_nNumDivision > kMaxDivisions) return;
  vis_Levels levels;
  DefineFromRange(levels, static_cast<int>(m_nNumDivision));
  m_userLevels.resize(m_nNumDivision);
  for (unsigned i = 0; i < m_nNumDivision; ++i) {
    float value = 0.0f;
    levels.GetValue(static_cast<int>(i) + 1, &value);
    m_userLevels[i] = value;
  }
}

AString CAxisScalingSettings::GetScaleTypeName() const {
  if (m_nScaleType < 0 || m_nScaleType >= static_cast<int>(std::size(kScaleTypeNames))) return {};
  return kScaleTypeNames[m_nScaleType];
}

int CAxisScalingSettings::GetScaleTypeNames(std::vector<AString>& names) {
  names.insert(names.end(), std::begin(kScaleTypeNames), std::end(kScaleTypeNames));
  return static_cast<int>(names.size());
}

int CAxisScalingSettings::GetLevelSpacingNames(std::vector<AString>& names) {
  names.insert(names.end(), std::begin(kLevelSpacingNames), std::end(kLevelSpacingNames));
  return static_cast<int>(names.size());
}

io::ReadError CAxisScalingSettings::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError err;
  // Levels go to the toolkit in single precision: the range is read within it.
  constexpr SavedRange<double> kLevelRange = {.min = -FLT_MAX, .max = FLT_MAX};
  err +=
      DoDataExchangeInRange(block, reading, L"LevelMethod", m_nLevelMethod, {.min = 0, .max = 1});
  err += DoDataExchangeInRange(block, reading, L"Min", m_min, kLevelRange);
  err += DoDataExchangeInRange(block, reading, L"Max", m_max, kLevelRange);
  // A damaged count takes the count of the levels saved with it, when that is one, so the plot
  // keeps its levels; else the default.
  unsigned repairedCount = m_nNumDivision;
  if (reading) {
    if (const io::CBlock_item* item =
            block.Find(L"UserSpecifyValues", io::CBlock_item::kFunctionItem)) {
      // The list holds its count, then the levels.
      const std::size_t size = static_cast<const io::CBlock_func&>(*item).Size();
      if (size >= 2 && size - 1 <= kMaxDivisions) repairedCount = static_cast<unsigned>(size - 1);
    }
    block.ResetFound();
  }
  constexpr SettingRange kRange = SettingRanges::kContourDivisions;
  err += DoDataExchangeInRange(block, reading, L"NumDivision", m_nNumDivision,
                               SavedRange<unsigned>{.min = static_cast<unsigned>(kRange.Lowest()),
                                                    .max = static_cast<unsigned>(kRange.Highest())},
                               repairedCount);
  bool linear = !m_bLog;
  err += DoDataExchangeFlag(block, reading, L"Linear", linear);
  m_bLog = !linear;
  RecordError(err);

  if (!reading) {
    // Written as the reader will regenerate it, so a saved list always matches its count.
    // Writing leaves the settings as they were: the shared class default is written too.
    const std::vector<double> written = CurrentUserLevels();
    io::DoDataExchange(block, false, L"ScaleType", m_nScaleType);
    io::CBlock_func values(L"UserSpecifyValues");
    values << io::CBlock_value(static_cast<unsigned>(written.size()));
    // Each level as the reader keeps it, in single precision: a loaded plot saves the same.
    for (double level : written)
      values << io::CBlock_value(static_cast<double>(static_cast<float>(level)));
    block << values;
    return err;
  }

  const io::ReadError scaleType = DoDataExchangeInRange(
      block, true, L"ScaleType", m_nScaleType,
      {.min = kAuto, .max = static_cast<int>(std::size(kScaleTypeNames)) - 1});
  if (scaleType == io::kReadNotFound) {
    bool isAuto = true;
    DoDataExchangeFlag(block, true, L"Auto", isAuto);
    m_nScaleType = isAuto ? kAuto : kUserLimits;
  } else {
    err += scaleType;
  }
  io::CBlock_func values(L"UserSpecifyValues");
  block >> values;
  if (block.Found()) {
    // The levels are those the item holds after its count: a damaged count neither sizes the
    // list nor drops it, and is said.
    long num = 0;
    values >> num;
    const std::size_t held = values.Size() > 0 ? values.Size() - 1 : 0;
    if (!values.Found() || num < 0 || static_cast<std::size_t>(num) != held ||
        held > kMaxDivisions) {
      const std::size_t taken = std::min<std::size_t>(held, kMaxDivisions);
      PlotUtils::PostMessage(
          1, kSavedValueRepaired, -1,
          {L"UserSpecifyValues", AString::Format(L"%ld", num), AString::Format(L"%zu", taken)},
          nullptr);
      values.ResetFound();
      err += io::kReadNotTaken;
    }
    std::vector<double> levels(std::min<std::size_t>(held, kMaxDivisions), 0.0);
    for (double& level : levels) {
      double value = 0.0;
      values >> value;
      // A level the toolkit cannot hold (not a number, beyond single precision, or so small it
      // would vanish there) reads as 0, as a missing one does, and is said; a plot saves its
      // levels in single precision, so rounding to it alone is no damage.
      const bool kept = std::isfinite(value) && std::fabs(value) <= FLT_MAX &&
                        (value == 0.0 || static_cast<float>(value) != 0.0f);
      level = kept ? static_cast<float>(value) : 0.0f;
      if (!kept) PostSavedValueRepaired(L"UserSpecifyValues", io::CBlock_value(value), L"0");
    }
    m_userLevels = std::move(levels);
  }
  block.ResetFound();
  if (m_userLevels.size() != m_nNumDivision) RegenerateUserLevels();
  return err;
}
