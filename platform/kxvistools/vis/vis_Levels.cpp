/*
 * Holds numbered contour values and spreads them over a range. Def sizes and zeroes the list,
 * SetMinMax only stores the range, and Generate computes the values from both, so it has to run
 * after them. GetAnyValue and SetAnyValue make the range checks shared by the member forms, which
 * start at 1, and the C forms, which start at 0.
 */
#include "kxvistools/vis/vis_Levels.h"

#include <algorithm>
#include <cmath>

void vis_Levels::Def(int type, int count) {
  m_type = type;
  // The extra slot is level 0; it keeps the list from being empty even when count is 0 or
  // negative.
  m_values.assign(static_cast<std::size_t>(std::clamp(count, 0, kMaxLevels)) + 1, 0.0f);
}

void vis_Levels::SetMinMax(float min, float max) {
  m_min = min;
  m_max = max;
}

void vis_Levels::GetMinMax(float* min, float* max) const {
  if (min) *min = m_min;
  if (max) *max = m_max;
}

void vis_Levels::Generate(int method) {
  const int n = GetNumLevels();
  const bool log = m_type == kLogarithmic && m_min > 0.0f && m_max > 0.0f;
  const double lo = log ? std::log10(static_cast<double>(m_min)) : m_min;
  const double hi = log ? std::log10(static_cast<double>(m_max)) : m_max;
  m_values[0] = m_min;
  for (int i = 1; i <= n; ++i) {
    double f;
    if (method == 1)
      f = static_cast<double>(i) / (n + 1);
    else
      f = n == 1 ? 0.5 : static_cast<double>(i - 1) / (n - 1);
    // With method 0, three logarithmic levels over 1 to 100 get f = 0, 0.5 and 1, so v is 0, 1 and
    // 2 and the levels are 1, 10 and 100.
    const double v = lo + f * (hi - lo);
    m_values[static_cast<std::size_t>(i)] = static_cast<float>(log ? std::pow(10.0, v) : v);
  }
}

bool vis_Levels::GetAnyValue(int level, float* value) const {
  if (!value || level < 0 || level > GetNumLevels()) return false;
  *value = m_values[static_cast<std::size_t>(level)];
  return true;
}

bool vis_Levels::SetAnyValue(int level, float value) {
  if (level < 0 || level > GetNumLevels()) return false;
  m_values[static_cast<std::size_t>(level)] = value;
  return true;
}

void vis_Levels::GetValue(int level, float* value) const {
  if (level >= 1) GetAnyValue(level, value);
}

void vis_Levels::SetValue(int level, float value) {
  if (level >= 1) SetAnyValue(level, value);
}

void vis_LevelsGetNumLevels(const vis_Levels* levels, int* count) {
  if (levels && count) *count = levels->GetNumLevels();
}

void vis_LevelsGetMinMax(const vis_Levels* levels, float* min, float* max) {
  if (levels) levels->GetMinMax(min, max);
}

void vis_LevelsSetMinMax(vis_Levels* levels, float min, float max) {
  if (levels) levels->SetMinMax(min, max);
}

void vis_LevelsGetValue(const vis_Levels* levels, int level, float* value) {
  if (levels) levels->GetAnyValue(level, value);
}

void vis_LevelsSetValue(vis_Levels* levels, int level, float value) {
  if (levels) levels->SetAnyValue(level, value);
}
