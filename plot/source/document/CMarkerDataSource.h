#pragma once
// A point marker: attached to a curve (at a primary sweep value of one view of it) or free (at a
// primary and a secondary sweep value of the plot area). Undone by snapshot; equality of
// content (IsSame) ignores names and ids.
#include "document/MarkerDataSourceBase.h"
#include "kxcore/units/Value.h"
#include "plot/IMarkerDataSource.h"

class PlotDisplayDataManager;

class PLOT_API CMarkerDataSource
    : public MarkerDataSourceBase<CMarkerDataSource, IMarkerDataSource> {
 public:
  // The curve definitions, by number: 0 "Cartesian" .. 6 "Invalid".
  static constexpr int kNumCurveDefinitions = 7;
  static constexpr int kDefaultCurveDefinition = 5;
  // "" for a number outside the table.
  static AString GetCurveDefinitionName(int definition);
  // The curve definition a marker of a plot type has, given the one it has now (a Bode or eye
  // plot keeps either of its own two); -1 for a plot type without markers of its own.
  static int CurveDefinitionFor(int plotType, int current);

  // The owner may be null (a marker read outside a plot).
  CMarkerDataSource(const long& id, PlotDisplayDataManager* owner);
  CMarkerDataSource(const CMarkerDataSource& other);
  CMarkerDataSource& operator=(const CMarkerDataSource&) = delete;
  ~CMarkerDataSource() override;

  // --- IMarkerDataSource
  long GetCurveID() const override { return m_curveID; }
  int GetCurveDefinition() const override { return m_curveDefinition; }
  Value GetPrimarySweepValue() const override { return m_primarySweepValue; }
  void SetCurveID(long curveID) override;
  void SetPrimarySweepValue(const Value& value) override { m_primarySweepValue = value; }
  void SetCurveDefinition(int definition) override { m_curveDefinition = definition; }
  bool IsAttachedToDrawing() const override { return m_bAttached; }
  void SetSecondarySweepValue(const Value& value) override { m_secondarySweepValue = value; }
  Value GetSecondarySweepValue() const override { return m_secondarySweepValue; }

  // --- IBaseMarkerDataSource and MUndoableObject
  bool IsSame(const IBaseMarkerDataSource* other) const override;
  void Assign(const MUndoableObject* source) override;

  // --- IPlotDataSource
  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  void ReAssignName(UtilVelmarNameServer& nameServer, IPlotTracePasteContext* context) override;
  void UpdateReferredIDs(IPlotTracePasteContext* context) override;
  AString GetName() const override { return m_name; }
  void SetName(const AString& name) override { m_name = name; }
  bool UpdateForCommand(IVelmarCommand* command) override;

 private:
  // Brings the curve definition into line with the owner's plot type, as an edit under the
  // command.
  void AlignCurveDefinition(int plotType, IVelmarCommand* command);

  long m_curveID;
  int m_curveDefinition = kDefaultCurveDefinition;
  Value m_primarySweepValue;
  AString m_name;
  Value m_secondarySweepValue;
  bool m_bAttached = false;
};
