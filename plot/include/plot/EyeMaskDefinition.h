#pragma once
// The geometry of an eye mask: the vertices of the central polygon (closed implicitly; drawn
// from 3 points on), the upper and lower limits of the two bands (present while the limits are
// shown), and the units the user sees them in. Every coordinate is SI: x a time from the start
// of the eye's two-unit-interval window, y a value of the eye's Y quantity. Undoable and saved
// as "EyeMaskDefinition" with "UpperLimit", "LowerLimit", "ShowLimits", "XUnits", "YUnits"
// and the function item "MaskPoints" (the count, then x and y of each point); the content of
// "*.mask" files and of the mask's script arguments.
#include <utility>
#include <vector>

#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/undo/MUndoableObject.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class ScriptArgInfo;

class PLOT_API EyeMaskDefinition : public MUndoableObject, public io::CStreamio_block_object {
 public:
  using MaskPoint = std::pair<double, double>;

  EyeMaskDefinition();  // ns and V, no limits shown, limits 1 and 0, no points
  EyeMaskDefinition(const EyeMaskDefinition& other);
  EyeMaskDefinition& operator=(const EyeMaskDefinition& other);
  ~EyeMaskDefinition() override;

  Units::FullUnitType GetXUnits() const { return m_xUnits; }
  Units::FullUnitType GetYUnits() const { return m_yUnits; }
  void SetUnits(Units::FullUnitType xUnits, Units::FullUnitType yUnits);
  bool GetShowLimits() const { return m_showLimits; }
  void SetShowLimits(bool show) { m_showLimits = show; }
  double GetUpperLimit() const { return m_upperLimit; }
  double GetLowerLimit() const { return m_lowerLimit; }
  void SetLimits(double upper, double lower);
  const std::vector<MaskPoint>& GetMaskPoints() const { return m_maskPoints; }
  void SetMaskPoints(const std::vector<MaskPoint>& points) { m_maskPoints = points; }

  // Appends "ShowLimits", "UpperLimit", "LowerLimit", "XUnits", "YUnits" (unit texts, empty
  // for a unit without definition) and "MaskPoints" (x1, y1, x2, y2, ...) to the list.
  void GetScriptArgInfo(ScriptArgInfo& args) const;
  // Takes each of the six that is present (points as whole pairs, an odd last value left
  // out); true when at least one was.
  bool ReadFromScriptArgInfo(const ScriptArgInfo& args);

  // --- MUndoableObject
  MUndoableObject* Clone() const override;
  // From another definition: every field and the points; anything else changes nothing.
  void Assign(const MUndoableObject* source) override;

  // --- Blocks. The points read are those the "MaskPoints" item holds: a point that is not
  // finite or lies beyond single precision and a value without its pair are dropped, and a
  // count that is no whole number or not that of the pairs held follows the points kept; the
  // first damage is said with message 45181 and the read answers kReadNotTaken.
  AString GetItemName() const override { return L"EyeMaskDefinition"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  io::ReadError DoDataExchangePoints(io::CBlock& block, bool reading);

  Units::FullUnitType m_xUnits;
  Units::FullUnitType m_yUnits;
  bool m_showLimits;
  double m_upperLimit;
  double m_lowerLimit;
  std::vector<MaskPoint> m_maskPoints;
};
