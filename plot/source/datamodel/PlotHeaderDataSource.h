#pragma once
// The plot header, one per display data manager (a stock source). Its block carries no id
// and no name: the source keeps those it was made with.
#include "datamodel/CPlotHeaderData.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "plot/BasePlotDataSource.h"

class PLOT_API PlotHeaderDataSource : public IPlotHeaderDataSource, public BasePlotDataSource {
 public:
  explicit PlotHeaderDataSource(long id);
  ~PlotHeaderDataSource() override;

  const CPlotHeaderData& GetHeaderData() const override { return m_headerData; }
  CPlotHeaderData& GetHeaderDataForEdit() override { return m_headerData; }
  void SetCompanyName(const AString& name) override { m_headerData.SetCompanyName(name); }
  AString GetCompanyName() const override { return m_headerData.GetCompanyName(); }
  void SetProjectFileName(const AString& name) override;
  AString GetProjectFileName() const override { return m_headerData.GetProjectFileName(); }

  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  CPlotHeaderData m_headerData;
};
