#pragma once
// The radial ("rho") axis of a polar, radiation-pattern or Smith chart: the user's axis settings
// (automatic or manual range, tick spacing, display unit, number format, font, line), saved as
// the line axis saves them under "PolarRhoAxisAttribute", and the range of the plotted data,
// which is never saved: the curve group recomputes it whenever the curves change. The range
// shown is the manual one when either automatic flag is off, else the data's.
#include <vector>

#include "kxcore/units/Units.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API PolarRhoAxisAttribute
    : public PlotAttributeImpl<PolarRhoAxisAttribute, LineAxisRenderAttribute,
                               L"PolarRhoAxisAttribute"> {
 public:
  // The most divisions a range is counted in; a finer spacing counts as this many.
  static constexpr int kMaxDivisions = 1000;

  // Data range 0..1, spacing 0.2, no unit.
  PolarRhoAxisAttribute();
  ~PolarRhoAxisAttribute() override;

  // The data's range and unit, which the automatic axis shows; the data spacing is the range
  // over the divisions (a fifth by default). The manual unit follows; the manual range and
  // spacing do not: they are the user's own, kept (and saved) while the axis is automatic, and
  // in force again when it is switched to manual.
  void SetDataRange(double min, double max, Units::FullUnitType unit, int divisions = 5);
  void GetDataRange(double& min, double& max, Units::FullUnitType& unit) const;
  // Back to the range of a new axis (0..1, spacing 0.2, no unit), as when no curve is left:
  // the data range is not saved, so a chart emptied by deletes shows what it shows loaded.
  // The manual unit stays.
  void ResetDataRange();
  // True with the manual range when either automatic flag is off; false with the data range.
  bool GetRhoRange(double& min, double& max) const;
  // The manual spacing, or the data spacing while the spacing is automatic.
  void GetTickSpacing(double& spacing) const;
  bool IsAutoMode() const;
  // Range and spacing automatic or manual together; switching automatic on copies the data's
  // range and spacing into the manual ones.
  void SetAutoMode(bool on);
  // Switches to manual from the range and spacing the axis shows (while automatic, the data's),
  // so that an edit of one of them keeps the others as the user saw them.
  void SwitchToManualAsShown();
  // True when manual units are on; the unit is the manual one then, else the data's.
  bool GetDisplayUnits(Units::FullUnitType& unit) const;
  bool UsesDataUnits() const;
  void SetUseDataUnits(bool use);
  // Whole spacings in the shown range; 0 when the range or spacing is not positive and finite,
  // at most kMaxDivisions.
  int GetNumDivisions() const;
  void GetRangeAndUnits(double& min, double& max, Units::FullUnitType& unit) const;

  // Why a radial range and spacing cannot be drawn: 0 when they can, else the message that
  // says so, with its arguments in args. 45143 (the minimum, the maximum): a span that is no
  // finite number, a minimum not below the maximum (in single precision, in which the chart
  // draws) or, on a chart scaled by its maximum alone
  // (every polar kind but the radiation pattern), a maximum not above 0 or a minimum below 0.
  // 45144 (the spacing): a spacing that is no finite number above 0, or one that gives more
  // than kMaxDivisions circles over the range.
  static int RangeProblem(double min, double max, double spacing, bool scaledByMax,
                          std::vector<AString>& args);
  // RangeProblem of the manual range and spacing in force (none in automatic mode).
  int ManualRangeProblem(bool scaledByMax, std::vector<AString>& args) const;
  // Posts the message of a manual range that cannot be drawn on any polar kind.
  bool IsValid() const override;

  PolarRhoAxisAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  // The line axis's fields only: the data range is not saved.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  void TakeDataRangeAsManual();

  double m_dataMin;
  double m_dataMax;
  double m_dataTickSpacing;
  Units::FullUnitType m_dataUnits;
};
