#pragma once
// How the levels of a contour trace are placed: automatically over the data range, over the
// user's limits, or at values the user gives; spaced linearly or logarithmically. It defines
// the toolkit's levels for the drawing and the colour key, and checks itself. Saved as keys of
// the block of the attribute that holds it.
#include <vector>

#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class vis_Levels;

class PLOT_API CAxisScalingSettings : public io::CStreamio_block_object {
 public:
  // Scale types.
  static constexpr int kAuto = 0;
  static constexpr int kUserLimits = 1;
  static constexpr int kSpecifyValues = 2;
  // The most levels a setting may ask for.
  static constexpr unsigned kMaxDivisions = 250;

  CAxisScalingSettings();
  ~CAxisScalingSettings() override;
  CAxisScalingSettings(const CAxisScalingSettings&);
  CAxisScalingSettings& operator=(const CAxisScalingSettings&);
  bool operator==(const CAxisScalingSettings& other) const;

  // Defines `levels` (numbered from 1) for drawing and for the colour key; every value goes to
  // the toolkit in single precision.
  void SetupLevels(vis_Levels& levels) const;
  // The ends of the level range: the first and last user level for given values, else the
  // stored minimum and maximum.
  double GetMin() const;
  double GetMax() const;
  // Posts 45143 when the maximum is below the minimum, 45144 when the number of divisions is 0
  // or above kMaxDivisions; given values must number as many as the divisions.
  bool Validate() const;
  // The user levels, regenerated from the range first when their number differs from the
  // number of divisions (and that number is allowed).
  const std::vector<double>& GetUserLevels();
  void SetUserLevels(const std::vector<double>& levels) { m_userLevels = levels; }

  unsigned GetNumDivisions() const { return m_nNumDivision; }
  // A count outside SettingRanges::kContourDivisions is refused: nothing is stored and the answer
  // is false (every door refuses such a count with the range's message first).
  bool SetNumDivisions(unsigned divisions);
  int GetScaleType() const { return m_nScaleType; }
  void SetScaleType(int type) { m_nScaleType = type; }
  double GetRangeMin() const { return m_min; }
  double GetRangeMax() const { return m_max; }
  void SetMinMax(double min, double max);
  bool IsLog() const { return m_bLog; }
  void SetLog(bool log) { m_bLog = log; }
  int GetLevelMethod() const { return m_nLevelMethod; }
  void SetLevelMethod(int method) { m_nLevelMethod = method; }

  // The name of the current scale type ("" for a type without one), and the name lists,
  // appended to `names`; each answers the list's new length.
  AString GetScaleTypeName() const;
  static int GetScaleTypeNames(std::vector<AString>& names);
  static int GetLevelSpacingNames(std::vector<AString>& names);

  AString GetItemName() const override { return L"ContourAxisScalingSettings"; }
  // The keys written straight into `block`, the block of the holder.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  // Level values from the range, spacing and method, whatever the scale type.
  void RegenerateUserLevels();
  // The list GetUserLevels answers, made without keeping it: what is written and compared.
  std::vector<double> CurrentUserLevels() const;
  void DefineFromRange(vis_Levels& levels, int count) const;

  int m_nLevelMethod;
  std::vector<double> m_userLevels;
  int m_nScaleType;
  double m_min;
  double m_max;
  unsigned m_nNumDivision;
  bool m_bLog;
};
