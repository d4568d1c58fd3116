#pragma once
// The plot header: company name, whether the design name shows, project file name.
#include "plot/IPlotDataSource.h"

class CPlotHeaderData;

class PLOT_API IPlotHeaderDataSource : public virtual IPlotDataSource {
 public:
  ~IPlotHeaderDataSource() override;
  virtual const CPlotHeaderData& GetHeaderData() const = 0;
  virtual CPlotHeaderData& GetHeaderDataForEdit() = 0;
  virtual void SetCompanyName(const AString& name) = 0;
  virtual AString GetCompanyName() const = 0;
  virtual void SetProjectFileName(const AString& name) = 0;
  virtual AString GetProjectFileName() const = 0;
};
