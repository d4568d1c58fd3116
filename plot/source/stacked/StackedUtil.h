#pragma once
// The stack of a data source in a stack-type plot: its stack id, kept as the named id
// "stacked.row" of the MapAttribute stored under the source's id, so that a curve keeps its row
// (and its place in the row order) after saving and reloading. The axis and grid sources of a
// stack carry the stack's id the same way.
#include <set>
#include <vector>

#include "plot/PlotApi.h"

class IIDServer;
class IPlotRefreshContext;
class IPlotDoc;
class IPlotDrawing;
class IStackOwner;
class MapAttribute;
class PlotAttributeServer;

class PLOT_API StackedUtil {
 public:
  // False, with id::invalidID, when the source has no MapAttribute or no such entry.
  static bool GetStackID(const PlotAttributeServer& server, long sourceID, long& stackID);
  // Whether the tag holds a row, as a stacked plot's sources' tags do.
  static bool IsRowTag(const MapAttribute& tag);
  // The same for the drawing's data source, through the drawing's document.
  static bool GetStackIDOfDrawing(const IPlotDrawing& drawing, long& stackID);
  // Stores a MapAttribute holding only the stack id; a source that has a stack id keeps it (a
  // different one is reported). A negative id is reported and refused.
  static bool SetStackID(PlotAttributeServer& server, long sourceID, long stackID);
  // The rows of a read plot: those whose axes and grid it holds (by their stock names), and
  // those the saved curves other than the source lie in, whether or not their traces are back.
  static void GetSavedRows(const IPlotDoc& doc, long sourceID, std::set<long>& rows,
                           std::set<long>& curveRows);
  // The source's stack id: the stored one, or else a new one from the id server, stored. A
  // negative stored id takes a new one, said with message 45181. For a curve of a read plot,
  // one whose saved row id is damaged (none where its tag was saved, negative, or no row of the
  // plot's, or one another saved curve names whose row it is) takes the one saved
  // row no curve holds (other than the X axis's), where its axes' settings wait, said with the
  // message where an id was read.
  static long GetOrAssignStackID(const IPlotDoc& doc, long sourceID, long xAxisStackID,
                                 IIDServer& ids);
  // A new id from the id server replaces the source's stack id (the source's other named ids
  // stay); for a source that came with the id of a row that is taken.
  static long ReassignStackID(PlotAttributeServer& server, long sourceID, IIDServer& ids);
  // The stack ids in row order for the layout: the X-axis stack's first, then the others in
  // descending order (walked from the end, the top row is the smallest id).
  static void SortStackIDs(std::vector<long>& stackIDs, long xAxisStackID);
  // The top row's stack id in the mediator's row order (in a stacked plot the smallest data
  // stack id), or the X-axis stack's when it is alone.
  static long GetTopStackID(const IStackOwner& mediator);
  // The height (logical) the first data stack (the X-axis stack when alone) got in its last
  // layout in the view; 10 pixels before any layout (reported).
  static int GetCurrentStackHeight(const IStackOwner& mediator, const IPlotRefreshContext& view);
};
