#pragma once
// One x-marker: a vertical cursor at an x position (SI units of the plot's X quantity), with the
// name the user and the scripts know it by. Its id is the x-marker id that the manager and the
// statistics look it up by. Undone by snapshot; saved as the block
// "CartesianXMarkerDataSource" ("CartesianXMarkerID" left out while scripting, "CursorName",
// "XValue"), without the base's keys.
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianXMarkerDataSource : public BaseCartesianPlotDataSource,
                                            public MUndoableObject {
 public:
  // A new x-marker at x 0 with an empty name; its creator names it.
  explicit CartesianXMarkerDataSource(long id);
  ~CartesianXMarkerDataSource() override;

  double GetXValue() const { return m_xValue; }
  // Moves the x-marker; nothing else changes.
  void SetXValue(double x) { m_xValue = x; }

  // --- IPlotDataSource: the id and name are the x-marker's own.
  long GetID() const override { return m_cartesianXMarkerID; }
  void SetID(long id) override { m_cartesianXMarkerID = id; }
  AString GetName() const override { return m_cursorName; }
  void SetName(const AString& name) override { m_cursorName = name; }
  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  bool UpdateForCommand(IVelmarCommand*) override { return false; }
  using BaseCartesianPlotDataSource::Accept;
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override;

  // --- MUndoableObject: the clone is an independent x-marker with the same id, name and x;
  // Assign takes only another x-marker source.
  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;

 private:
  long m_cartesianXMarkerID;
  AString m_cursorName;
  double m_xValue = 0.0;
};
