#pragma once
// The x-markers as the Cartesian plot kind sees them; XMarkerMgr, which the data manager owns,
// implements it.
#include <list>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class IVelmarCommand;

class PLOT_API IXMarkerMgr {
 public:
  enum EXMarkerDrawMode { kNoReference = 0, kIsReference = 1, kOtherIsReference = 2 };
  using XMarkerList = std::list<const CartesianXMarkerDataSource*>;

  virtual ~IXMarkerMgr();

  virtual bool IsXMarkerReference(const CartesianXMarkerDataSource& xMarker) const = 0;
  virtual bool IsXMarkerCurrent(const CartesianXMarkerDataSource& xMarker) const = 0;
  // A null command changes the state without undo.
  virtual void SetXMarkerReference(IVelmarCommand* command,
                                   const CartesianXMarkerDataSource& xMarker, bool reference) = 0;
  virtual void SetXMarkerCurrent(IVelmarCommand* command, const CartesianXMarkerDataSource& xMarker,
                                 bool current) = 0;
  virtual EXMarkerDrawMode GetXMarkerDrawMode(const CartesianXMarkerDataSource& xMarker) const = 0;
  virtual void GetAllXMarkers(XMarkerList& xMarkers) const = 0;
  virtual const CartesianXMarkerDataSource* GetCurrentXMarkerDataSource() const = 0;
  virtual bool CanDeleteXMarker(const CartesianXMarkerDataSource& xMarker) const = 0;
  virtual VelmarCommandError AddCartesianXMarker(AString& error, double x) = 0;
  virtual VelmarCommandError EditCartesianXMarker(AString& error, const AString& name,
                                                  double x) = 0;
  // Adds an x-marker at x 0 under the next free "MX" name and makes it current, outside the
  // undo history.
  virtual void AddDefaultXMarker() = 0;
  // For a plot that always has a current x-marker: the default one when there is no x-marker;
  // the first one, with message 45181, when the current id names none.
  virtual void EnsureCurrentXMarker() = 0;
};
