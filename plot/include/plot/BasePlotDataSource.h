#pragma once
// Common base of the sources that carry only an id and a name besides their own data (legends,
// notes, header and the stock sources of the plot kinds).
#include "plot/IPlotDataSource.h"

class PLOT_API BasePlotDataSource : public virtual IPlotDataSource {
 public:
  BasePlotDataSource(long id, const AString& name);
  ~BasePlotDataSource() override;

  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  AString GetName() const override { return m_name; }
  void SetName(const AString& name) override { m_name = name; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  // The base fields, directly in the given block (the kind has opened its own sub-block):
  // "SourceID" (left out while scripting), then "SourceName".
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  long m_id;
  AString m_name;
};
