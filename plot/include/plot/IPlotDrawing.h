#pragma once
// A visual item of a plot, seen by the 3D view library as a named drawing. Only the operations
// the document relies on so far are declared; the drawing classes complete the interface.
#include "kxcore/string/AString.h"
#include "kxscene/drawing/INamedDrawing3D.h"
#include "plot/PlotApi.h"

class IPlotDataSource;
class IPropServer;

class PLOT_API IPlotDrawing : public INamedDrawing3D {
 public:
  // The drawing's id (kept in saved hidden-drawing lists).
  virtual long GetDrawingID() const = 0;
  virtual const IPlotDataSource* GetDataSource() const = 0;
  // The property server of that unique server name; null when none.
  virtual IPropServer* GetPropServer(const AString& uniqueServerName) = 0;
  // Whether the user may delete it.
  virtual bool IsDeletable() const = 0;
};
