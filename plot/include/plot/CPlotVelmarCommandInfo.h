#pragma once
// The plot's change record on a host command (see IPlotVelmarCommandInfo), kept under the info
// key kPlotVelmarCommandInfoKey. Written while the command is first done, read unchanged on
// undo and redo, never saved. Every list holds an (owner, id) pair at most once, and an owner's
// ids come out in the order they were first recorded. Flags are only ever set; a bit index at
// or above a flag set's width throws std::out_of_range, as std::bitset::set does.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kxcore/command/VelmarCommandInfo.h"
#include "plot/IPlotVelmarCommandInfo.h"
#include "plot/PlotApi.h"

class IPlotDataSource;

// The info key under which a command carries the plot's change record.
inline constexpr int kPlotVelmarCommandInfoKey = 45200;

class PLOT_API CPlotVelmarCommandInfo : public VelmarCommandInfo, public IPlotVelmarCommandInfo {
 public:
  CPlotVelmarCommandInfo();
  CPlotVelmarCommandInfo(InfoType type, InfoSubType subType);
  ~CPlotVelmarCommandInfo() override;

  // --- IPlotVelmarCommandInfo
  int HasContourColorKeyScaleChanged() const override { return m_contourColorKeyScaleChanged; }
  int GetCreatedMarkers(std::vector<long>& ids, long owner) const override;
  int GetEditedMarkers(std::vector<long>& ids, long owner) const override;
  int GetDeletedMarkers(std::vector<long>& ids, long owner) const override;
  bool HasDeletedMarker(long id, long owner) const override;
  bool HasEditedMarker(long id, long owner) const override;
  int GetCreatedDeltaMarkers(std::vector<long>& ids, long owner) const override;
  int GetEditedDeltaMarkers(std::vector<long>& ids, long owner) const override;
  int GetDeletedDeltaMarkers(std::vector<long>& ids, long owner) const override;
  bool HasDeletedDeltaMarker(long id, long owner) const override;
  bool HasEditedDeltaMarker(long id, long owner) const override;
  int GetCreatedXMarkers(std::vector<long>& ids, long owner) const override;
  int GetEditedXMarkers(std::vector<long>& ids, long owner) const override;
  int GetDeletedXMarkers(std::vector<long>& ids, long owner) const override;
  bool HasDeletedXMarker(long id, long owner) const override;
  bool HasEditedXMarker(long id, long owner) const override;
  int GetEditedAxesWithFlags(std::map<long, AxisChangeFlags>& axes, long owner) const override;
  int GetEditedAxes(std::vector<long>& ids, long owner) const override;
  bool HasEditedAxis(long id, long owner) const override;
  SourceChangeFlags GetSourceChangeFlags(long id, long owner) const override;
  int GetAllEditedSources(std::vector<long>& ids, long owner) const override;
  int GetAllDeletedSources(std::vector<long>& ids, long owner) const override;
  bool IsSourceEdited(long id, long owner) const override;
  bool IsSourceDeleted(long id, long owner) const override;
  int GetEditedGrids(std::vector<long>& ids, long owner) const override;
  OwnerChangeFlags GetOwnerChangeFlags(long owner) const override;

  // --- Recording
  virtual void RecordEditedAxis(long axisID, long owner);
  virtual void RecordEditedAxisWithFlag(long axisID, long owner, std::size_t bit);
  virtual void RecordEditedAxisWithFlags(long axisID, long owner, const AxisChangeFlags& flags);
  virtual void SetOwnerChangeFlag(long owner, std::size_t bit);
  // The contour rescale mark: 1 when a contour's levels or their spacing changed, so that the
  // contour groups rebuild.
  void SetContourColorKeyScaleChanged(std::int32_t mark) { m_contourColorKeyScaleChanged = mark; }

  // A source's id (GetID) under its kind: marker, delta marker, x-marker, else any other
  // source. A null source records nothing.
  void RecordCreatedDataSource(const IPlotDataSource* source, long owner);
  void RecordDeletedDataSource(const IPlotDataSource* source, long owner);
  // Markers of the three kinds are edited markers only and a line axis an edited axis only;
  // any other source is an edited source, a grid also an edited grid.
  void RecordEditedDataSource(const IPlotDataSource* source, long owner);
  void RecordEditedDataSourceWithFlag(std::size_t bit, long id, long owner);
  void RecordEditedSource(long id, long owner);
  void RecordDeletedMarker(long id, long owner);
  void RecordDeletedDeltaMarker(long id, long owner);
  void RecordAddedTraceCharacteristics(long id, long owner);
  void RecordEditedTraceCharacteristics(long id, long owner);
  void RecordDeletedTraceCharacteristics(long id, long owner);
  bool HasAddedTraceCharacteristics(long owner) const;
  bool HasEditedTraceCharacteristics(long owner) const;
  bool HasDeletedTraceCharacteristics(long owner) const;
  // These append to the list and answer its size.
  int GetAddedTraceCharacteristics(std::vector<long>& ids, long owner) const;
  int GetEditedTraceCharacteristics(std::vector<long>& ids, long owner) const;
  int GetDeletedTraceCharacteristics(std::vector<long>& ids, long owner) const;

 private:
  // Owner id to ids; a pair is held at most once.
  using IDMultimap = std::multimap<long, long>;
  // (owner id, source or axis id).
  using OwnerAndID = std::pair<long, long>;

  // The display data manager marks a changed contour colour key scale.
  friend class PlotDisplayDataManager;

  IDMultimap m_createdMarkers;
  IDMultimap m_deletedMarkers;
  IDMultimap m_editedMarkers;
  IDMultimap m_createdDeltaMarkers;
  IDMultimap m_deletedDeltaMarkers;
  IDMultimap m_editedDeltaMarkers;
  IDMultimap m_createdXMarkers;
  IDMultimap m_deletedXMarkers;
  IDMultimap m_editedXMarkers;
  IDMultimap m_addedTraceCharacteristics;
  IDMultimap m_deletedTraceCharacteristics;
  IDMultimap m_editedTraceCharacteristics;
  IDMultimap m_editedSources;
  IDMultimap m_createdSources;
  IDMultimap m_deletedSources;
  std::map<OwnerAndID, SourceChangeFlags> m_sourceChangeFlags;
  IDMultimap m_editedAxes;
  std::map<OwnerAndID, AxisChangeFlags> m_axisChangeFlags;
  std::map<long, OwnerChangeFlags> m_ownerChangeFlags;
  IDMultimap m_editedGrids;
  std::int32_t m_contourColorKeyScaleChanged = 0;
};
