#pragma once
// A delta marker: joins two markers by their ids. It has no name of its own: it is named after
// its markers, "d(m1,m2)", so it follows their renaming.
#include "document/MarkerDataSourceBase.h"
#include "plot/IDeltaMarkerDataSource.h"

class PlotDisplayDataManager;

class PLOT_API CDeltaMarkerDataSource
    : public MarkerDataSourceBase<CDeltaMarkerDataSource, IDeltaMarkerDataSource> {
 public:
  // The owner may be null (then both marker names are empty).
  CDeltaMarkerDataSource(const long& id, PlotDisplayDataManager* owner);
  CDeltaMarkerDataSource(const CDeltaMarkerDataSource& other);
  CDeltaMarkerDataSource& operator=(const CDeltaMarkerDataSource&) = delete;
  ~CDeltaMarkerDataSource() override;

  // --- IDeltaMarkerDataSource
  void GetMarkerIDs(long& firstMarkerID, long& secondMarkerID) const override;
  void SetMarkerIDs(long firstMarkerID, long secondMarkerID) override;

  // --- IBaseMarkerDataSource and MUndoableObject
  bool IsSame(const IBaseMarkerDataSource* other) const override;
  void Assign(const MUndoableObject* source) override;

  // --- IPlotDataSource
  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  void UpdateReferredIDs(IPlotTracePasteContext* context) override;
  AString GetName() const override;
  bool UpdateForCommand(IVelmarCommand* command) override;

 private:
  AString MarkerName(long id) const;

  long m_firstMarkerID;
  long m_secondMarkerID;
};
