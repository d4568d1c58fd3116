#pragma once
// The rows shared by the property servers of a digital signal and of a digital record: the
// trace type, the data representation, the line and, for event rows, the symbol. A record
// offers "Event" and "Literal" and every representation, and always its colour.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CPlotVelmarCommandInfo;
class CurveDigitalAttribute;
class CurveDrawing;
class CurveRenderAttribute;
class IPlotDataSource;
class IPlotDoc;
class MUndoableObject;
class Property;
class PropList;

namespace DigitalRowPropUtil {

// Change flags recorded against the curve's data source.
inline constexpr unsigned kTraceTypeFlag = 6;
inline constexpr unsigned kRepresentationFlag = 7;

// Whether the row's Y column holds enum values.
PLOT_API bool IsEnumSignal(const CurveDrawing& drawing);
// "Name", "Trace Type", "Data Representation"; nothing unless the curve has both attributes.
// Answers whether it listed them, with the attributes found.
PLOT_API bool AddHeadRows(PropList& list, IPlotDoc* doc, const CurveDrawing& drawing,
                          const AString& name, bool record, const CurveRenderAttribute*& render,
                          const CurveDigitalAttribute*& digital);
// "Color" (when asked), "Line Width", then for an event row "Symbol Style", "Fill Symbol" and
// "Symbol Color".
PLOT_API void AddLineRows(PropList& list, const CurveRenderAttribute& render,
                          const CurveDigitalAttribute& digital, const CurveDrawing& drawing,
                          bool withColor);
// The curve's render attribute, then its digital one, each for edit; answers the list's size.
PLOT_API int AppendAttributesForEdit(std::vector<MUndoableObject*>& attributes, IPlotDoc* doc,
                                     const IPlotDataSource* source);
// The render rows into a clone; true when any was among the rows.
PLOT_API bool ApplyRenderRows(CurveRenderAttribute& render, const std::vector<Property*>& props);
// "Trace Type" and "Data Representation" into a clone, recording their flags for the source;
// true when either was among the rows.
PLOT_API bool ApplyDigitalRows(CurveDigitalAttribute& digital, const std::vector<Property*>& props,
                               const CurveDrawing& drawing, CPlotVelmarCommandInfo* record,
                               long ownerID);

}  // namespace DigitalRowPropUtil
