#pragma once
// The coordinate read-out in the host's status bar: for each read-out field a label pane and a
// display-only edit field. One bar per process, shared by all plot documents; the panes are
// built again only when the read-out kind or its fields change. The status bar owns the edit
// windows once they are handed over.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/PlotApi.h"

class CStatusEdit;
class IPlotCoordinate;
class IPlotDoc;
class IPlotRefreshContext;
class Value;

class PLOT_API CPlotCoordinateBar {
 public:
  // Pane ids count up from "StaturBarStart"; the edits send these commands for their keys.
  static constexpr unsigned kFirstPaneID = 45122;
  static constexpr unsigned kEnterCommand = 45147;
  static constexpr unsigned kEscapeCommand = 45148;
  static constexpr unsigned kShiftTabCommand = 45149;
  static constexpr unsigned kTabCommand = 45150;

  CPlotCoordinateBar();
  virtual ~CPlotCoordinateBar();
  CPlotCoordinateBar(const CPlotCoordinateBar&) = delete;
  CPlotCoordinateBar& operator=(const CPlotCoordinateBar&) = delete;

  // Shows the read-out of the coordinate services at the screen point.
  void SetScreenXY(int x, int y, const IPlotRefreshContext* context,
                   const IPlotCoordinate* coordinate, const IPlotDoc& doc);
  // Shows values of a data source: value k in the edit at entry k of the index list (for the
  // Smith read-out, in order after dropping the hidden fields).
  void SetValues(const std::vector<Value>& values, const std::vector<int>& indices, long sourceID,
                 const IPlotCoordinate* coordinate, const IPlotDoc& doc);
  // Removes the panes and forgets the fields they were built for.
  void Reset();

  int GetCoordinateKind() const { return m_coordinateKind; }
  const std::vector<CartesianCoordinateName>& GetFields() const { return m_fields; }
  const std::vector<CStatusEdit*>& GetStatusEdits() const { return m_StatusEdits; }

 private:
  // Builds the panes for the service's fields unless they are built already; false when there
  // are no fields or no desktop.
  bool UpdateFields(const IPlotCoordinate& coordinate, const IPlotDoc& doc);
  // Drops the entries of a Smith read-out whose field ("Q", "VSWR") the plot hides.
  template <class T>
  void FilterForKind(std::vector<T>& entries, const std::vector<CartesianCoordinateName>& fields,
                     int kind, const IPlotDoc& doc) const;
  void RemovePanes();

  int m_coordinateKind = -1;
  // The edit fields of the current panes, in pane order; the status bar owns them.
  std::vector<CStatusEdit*> m_StatusEdits;
  std::vector<CartesianCoordinateName> m_fields;
};
