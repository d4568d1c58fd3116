#pragma once
// One axis of a Cartesian curve group (X, Y1 .. Y4) as a stock source: its id keys the axis's
// LineAxisRenderAttribute, and it answers what the group computed for the axis (display unit,
// number format, tick spacing, title, displayed range) to the axis drawings and the layout.
// Saved as a named block "CartesianLineAxisDataSource" holding the base's id and name.
#include <vector>

#include "kxcore/units/Units.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/CartesianAxisType.h"
#include "plot/ENumberFormat.h"
#include "plot/PlotApi.h"

class ICartesianCurveGroup;
class LineAxisRenderAttribute;
class PlotAttributeServer;

class PLOT_API CartesianLineAxisDataSource : public BaseCartesianPlotDataSource {
 public:
  // The name is the axis's stock name ("AxisX" .. "AxisY4").
  CartesianLineAxisDataSource(long id, CartesianAxisType axis, ICartesianCurveGroup* group,
                              PlotAttributeServer* server);
  ~CartesianLineAxisDataSource() override;

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  using BaseCartesianPlotDataSource::Accept;
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override;

  CartesianAxisType GetAxisType() const { return m_axis; }
  // The details' nice unit; 90 without details.
  Units::FullUnitType GetAxisUnits() const;
  // Decimal, 3, 2 until the details and the attribute say otherwise; a manual format's fields
  // win, else the view's layout for the group's sub-view. False without attribute or details.
  bool GetNumberFormat(ENumberFormat& format, int& width, int& precision,
                       const PlotAttributeServer* viewServer) const;
  // Normalised tick positions as label texts in the axis unit; on a logarithmic axis each
  // label in the unit that suits its value, with that unit written ("10Hz", "1kHz").
  void GetTickLabels(const std::vector<double>& ticks, std::vector<AString>& labels,
                     ENumberFormat format, int width, int precision) const;
  // SI; 1 without details; the view's layout entry wins.
  double GetTickSpacing(const PlotAttributeServer* viewServer) const;
  // Whether the axis is logarithmic with valid logarithmic ends: its labels are its decades.
  bool IsLogarithmic() const;
  // Whether each decade label carries its own unit: a logarithmic axis in a metric unit.
  bool HasDecadeUnits() const;
  // The manual title or the axis name, with " [unit]" when asked and the unit has a text (not
  // on a logarithmic axis whose labels carry their units).
  void GetAxisTitle(AString& text, bool withUnits) const;
  // The text drawn beside the axis: the title with its unit where the title is shown, the
  // unit alone ("[mV]") where it is hidden and the axis names its unit without a title; false
  // when nothing is drawn there.
  bool GetShownTitle(AString& text, bool titleShown) const;
  // Whether the axis names its unit where its title is hidden (a stacked row's Y axis).
  void SetNamesUnitWithoutTitle(bool names) { m_namesUnitWithoutTitle = names; }
  // SI; manual ends from the attribute, automatic ones from the details' nice range.
  void GetDisplayRange(double& min, double& max) const;
  void FormatValue(AString& text, double valueSI, int precision, bool withUnits) const;

 private:
  const LineAxisRenderAttribute* GetAttribute() const;

  PlotAttributeServer* m_pServer;
  CartesianAxisType m_axis;
  ICartesianCurveGroup* m_pGroup;
  bool m_namesUnitWithoutTitle = false;
};
