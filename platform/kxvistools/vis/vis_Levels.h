#pragma once
// Contour levels: a spacing type, a range and n level values. The member forms number levels
// from 1 to n; the C forms reach level 0 too, which holds the lower end of the range (the edge
// below the first band). Level numbers outside the range are ignored (outputs unchanged).
//
// Placement by `Generate` (method):
// - 0 and any other method: levels at both ends, level i = min + (i - 1) (max - min) / (n - 1);
//   a single level sits in the middle of the range.
// - 1: levels inside the range, level i = min + i (max - min) / (n + 1), so the n + 1 bands
//   are equally wide.
// Logarithmic spacing places the same fractions between log10(min) and log10(max); a range
// that is not wholly positive falls back to linear spacing. Level 0 is the minimum.
#include <vector>

class vis_Levels {
 public:
  static constexpr int kLinear = 0;
  static constexpr int kLogarithmic = 1;
  // The most levels one object holds; Def clamps the count to 0..kMaxLevels.
  static constexpr int kMaxLevels = 10000;

  // Spacing type and level count; all levels become 0.
  void Def(int type, int count);
  void SetMinMax(float min, float max);
  void GetMinMax(float* min, float* max) const;
  void Generate(int method);
  // Levels 1..n.
  void GetValue(int level, float* value) const;
  void SetValue(int level, float value);

  int GetNumLevels() const { return static_cast<int>(m_values.size()) - 1; }
  int GetType() const { return m_type; }
  // Levels 0..n, as the C forms reach them.
  bool GetAnyValue(int level, float* value) const;
  bool SetAnyValue(int level, float value);

 private:
  int m_type = kLinear;
  float m_min = 0.0f;
  float m_max = 1.0f;
  std::vector<float> m_values = std::vector<float>(1, 0.0f);
};

void vis_LevelsGetNumLevels(const vis_Levels* levels, int* count);
void vis_LevelsGetMinMax(const vis_Levels* levels, float* min, float* max);
void vis_LevelsSetMinMax(vis_Levels* levels, float min, float max);
void vis_LevelsGetValue(const vis_Levels* levels, int level, float* value);
void vis_LevelsSetValue(vis_Levels* levels, int level, float value);
