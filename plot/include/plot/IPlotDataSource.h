#pragma once
// A plottable item's persistent model data (a curve, marker, note, legend, header ...), saved
// as a named block. Kinds are told apart only through IPlotDataSourceVisitor.
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotDataSourceVisitor;
class IPlotTracePasteContext;
class IVelmarCommand;
class UtilVelmarNameServer;

class PLOT_API IPlotDataSource : public io::CStreamio_block_object {
 public:
  ~IPlotDataSource() override;

  // Calls the visitor operation of the source's kind with itself.
  virtual void Accept(IPlotDataSourceVisitor& visitor) = 0;
  virtual long GetID() const = 0;
  virtual void SetID(long id) = 0;
  // After a paste: a fresh unique name (most kinds keep theirs).
  virtual void ReAssignName(UtilVelmarNameServer& nameServer, IPlotTracePasteContext* context);
  // After a paste: rewrites the ids of other sources this one refers to.
  virtual void UpdateReferredIDs(IPlotTracePasteContext* context) = 0;
  virtual void UpdateReferredNames(IPlotTracePasteContext* context);
  // Kinds without a name report an internal check and answer "" / change nothing.
  virtual AString GetName() const;
  virtual void SetName(const AString& name);
  // Records in the command's change record that this source is affected by the command.
  virtual bool UpdateForCommand(IVelmarCommand* command);

 protected:
  IPlotDataSource() = default;
  IPlotDataSource(const IPlotDataSource&) = default;
  IPlotDataSource& operator=(const IPlotDataSource&) = default;
};
