#pragma once
// What one host command changed in the plots it touched, per owner id: which sources, markers,
// axes and grids were created, edited or deleted, and which plot-wide settings changed. The
// readers refresh exactly that after the command is done, undone or redone. Queries on an owner
// or id the record does not hold answer false, an empty (or unchanged) list or clear flags.
#include <bitset>
#include <map>
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API IPlotVelmarCommandInfo {
 public:
  using SourceChangeFlags = std::bitset<8>;
  using AxisChangeFlags = std::bitset<12>;
  using OwnerChangeFlags = std::bitset<20>;

  virtual ~IPlotVelmarCommandInfo();

  // 1 when a contour colour key's scale changed, else 0.
  virtual int HasContourColorKeyScaleChanged() const = 0;

  // The Get*Markers lists: "Created" and "Deleted" append to the list, "Edited" replaces it;
  // each answers the list's size.
  virtual int GetCreatedMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetEditedMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetDeletedMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual bool HasDeletedMarker(long id, long owner) const = 0;
  virtual bool HasEditedMarker(long id, long owner) const = 0;
  virtual int GetCreatedDeltaMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetEditedDeltaMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetDeletedDeltaMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual bool HasDeletedDeltaMarker(long id, long owner) const = 0;
  virtual bool HasEditedDeltaMarker(long id, long owner) const = 0;
  virtual int GetCreatedXMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetEditedXMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual int GetDeletedXMarkers(std::vector<long>& ids, long owner) const = 0;
  virtual bool HasDeletedXMarker(long id, long owner) const = 0;
  virtual bool HasEditedXMarker(long id, long owner) const = 0;

  // Replaces the map with every edited axis of the owner and its flags (clear when it has
  // none); answers the map's size.
  virtual int GetEditedAxesWithFlags(std::map<long, AxisChangeFlags>& axes, long owner) const = 0;
  // Replaces the list.
  virtual int GetEditedAxes(std::vector<long>& ids, long owner) const = 0;
  virtual bool HasEditedAxis(long id, long owner) const = 0;
  virtual SourceChangeFlags GetSourceChangeFlags(long id, long owner) const = 0;

  // Replaces the list with the edited markers, delta markers, x-markers, axes and other
  // sources, in that order; an edited axis is also an edited source, so it is listed twice.
  virtual int GetAllEditedSources(std::vector<long>& ids, long owner) const = 0;
  // Replaces the list with the deleted markers, delta markers, x-markers and other sources.
  virtual int GetAllDeletedSources(std::vector<long>& ids, long owner) const = 0;
  virtual bool IsSourceEdited(long id, long owner) const = 0;
  virtual bool IsSourceDeleted(long id, long owner) const = 0;
  // Replaces the list.
  virtual int GetEditedGrids(std::vector<long>& ids, long owner) const = 0;
  virtual OwnerChangeFlags GetOwnerChangeFlags(long owner) const = 0;
};
