/*
 * Lists the settings of one eye curve as property rows and writes edited rows back to the curve's
 * attributes. EyeCurveAttribute holds the view type, histogram colour and cloud,
 * CurveRenderAttribute the line; both are looked up in the document by the data source's ID.
 * ListProps reads them, GetAttributesForEdit hands out the editable ones, and ApplyToAttribute
 * takes one clone and picks the rows that belong to its type. Rows are recognised by their
 * EyeCurveRow ID, so the enum, the row table and the apply code must stay in step.
 */
#include "properties/CEyeCurveProperty.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropList.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EyeCurveAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/EyeCloudPropUtil.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of an eye curve (its cloud's are EyeCloudRow).
enum class EyeCurveRow : int {
  // The IDs count up from the block's base: the view type is base + 1 and the line colour base +
  // 6. Inserting a row in the middle shifts the IDs after it.
  kViewType = kEyeCurveRowBlock + 1,
  kHistogramColor,
  kLine,
  kLineStyle,
  kLineWidth,
  kLineColor,
};
constexpr auto kEyeCurveRows = MakePropRows<EyeCurveRow>({
    {EyeCurveRow::kViewType, L"View Type"},
    {EyeCurveRow::kHistogramColor, L"Histogram Color"},
    {EyeCurveRow::kLine, L"Line"},
    {EyeCurveRow::kLineStyle, L"Line Style"},
    {EyeCurveRow::kLineWidth, L"Line Width"},
    {EyeCurveRow::kLineColor, L"Line Color"},
});

}  // namespace

namespace {

// A missing document or plot owner counts as not PMF.
bool IsPMFPlot(const IPlotDoc* doc) {
  const IPlotOwner* owner = doc != nullptr ? doc->GetPlotOwner() : nullptr;
  return owner != nullptr && owner->GetPlotType() == kPTPMFEyeDiagramPlot;
}

// Reads the curve's attribute of type T. The pointer starts as null, so callers get null when
// there is no document or source, or when the lookup sets nothing.
template <class T>
const T* CurveAttribute(IPlotDoc* doc, const IPlotDataSource* source) {
  const T* attribute = nullptr;
  if (doc == nullptr || source == nullptr) return nullptr;
  doc->GetDocAttribServer().GetAttribute(&attribute, source->GetID());
  return attribute;
}

// The editable counterpart of CurveAttribute; only the source is checked here, because its ID is
// needed for the call.
template <class T>
T* CurveAttributeForEdit(IPlotDoc* doc, const IPlotDataSource* source) {
  return source != nullptr ? AttributeForEdit<T>(doc, source->GetID()) : nullptr;
}

// Copies the style, width and colour rows into the line and tells whether at least one was taken.
// Inside the switch, "continue" skips to the next row without setting the result, while "break"
// reaches the assignment below it. With a view type row and a line width row, the first is passed
// over, the second sets the width, and the result is true.
bool ApplyLineRows(LineRenderAttribute& line, const CPlotPropertyServer::Props& props) {
  bool applied = false;
  for (const Property* row : props) {
    const EyeCurveRow id = kEyeCurveRows.Of(*row);
    if (!kEyeCurveRows.Lists(id)) continue;  // a row of another server
    switch (id) {
      case EyeCurveRow::kLineStyle: {
        ELineStyle style = LINESTYLE_SOLID;
        // A row whose value cannot be read as a line style leaves the line's present style in
        // place.
        if (!CPlotPropertyServer::GetLineStyleFromMenuProp(style, *row)) continue;
        line.SetStyle(style);
        break;
      }
      case EyeCurveRow::kLineWidth: {
        unsigned width = 0;
        if (!CPlotPropertyServer::GetLineWidthFromNumberProp(width, *row)) continue;
        line.SetWidth(width);
        break;
      }
      case EyeCurveRow::kLineColor: {
        const auto* cp = dynamic_cast<const ColorProp*>(row);
        if (!KX_ASSERT_TEXT(cp, "cp")) continue;
        line.SetColor(cp->GetColor());
        break;
      }
      case EyeCurveRow::kHistogramColor:
      case EyeCurveRow::kLine:
      case EyeCurveRow::kViewType:
        continue;  // not a row this apply takes
    }
    applied = true;
  }
  return applied;
}

}  // namespace

// The plot type is looked up once, here; m_bPMF does not follow a later change of the owner's
// type.
CEyeCurveProperty::CEyeCurveProperty(IPlotDoc* doc, IPlotDataSource* source,
                                     BasePlotDrawing* drawing)
    : CBaseCurveProperty(doc, source, drawing), m_bPMF(IsPMFPlot(doc)) {}

CEyeCurveProperty::~CEyeCurveProperty() = default;

long CEyeCurveProperty::DrawingID() const {
  return GetDrawing() != nullptr ? GetDrawing()->GetDrawingID() : id::invalidID;
}

// Without a render attribute nothing is listed, not even the eye rows. The name, view type,
// histogram and cloud rows need an eye attribute and a plot that is not PMF; the line rows follow
// in either case.
void CEyeCurveProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  const auto* render = CurveAttribute<CurveRenderAttribute>(GetPlotDoc(), GetDataSource());
  if (render == nullptr) return;
  const auto* eye = CurveAttribute<EyeCurveAttribute>(GetPlotDoc(), GetDataSource());
  if (!m_bPMF && eye != nullptr) {
    list.AddTextProp(GetNamePropName(), GetDrawingName() + L" eye plot", kReadOnly);
    std::vector<AString> viewTypes;
    EyeCurveAttribute::GetEyeCurveViewTypeNames(viewTypes);
    const int viewType = eye->GetViewType();
    // A view type outside the name list shows as an empty choice instead of indexing past the end.
    const AString current = viewType >= 0 && viewType < static_cast<int>(viewTypes.size())
                                ? viewTypes[viewType]
                                : AString();
    list.AddMenuProp(kEyeCurveRows[EyeCurveRow::kViewType], viewTypes, current, kEditable);
    list.AddColorProp(kEyeCurveRows[EyeCurveRow::kHistogramColor],
                      static_cast<long>(eye->GetHistogramColor()), kEditable);
    // A curve drawn as lines alone has no use for the cloud settings, so they are read-only then,
    // unless all properties are asked for.
    const bool readOnly = viewType == EyeCurveAttribute::kLine && !listAll;
    EyeCloudPropUtil::AddCloudProps(list, eye->GetCloudRenderAttribute(), readOnly, listAll, true);
  }
  const LineRenderAttribute& line = render->GetLineRenderAttrib();
  list.AddProp(11, kEyeCurveRows[EyeCurveRow::kLine], AString(), kHeading);
  AddLineStyleMenuProp(list, line.GetStyle(), kEyeCurveRows[EyeCurveRow::kLineStyle], kEditable);
  AddIntNumberProp(list, static_cast<int>(line.GetWidth()), kEyeCurveRows[EyeCurveRow::kLineWidth],
                   kEditable);
  list.AddColorProp(kEyeCurveRows[EyeCurveRow::kLineColor], static_cast<long>(line.GetColor()),
                    kEditable);
}

// Appends to the caller's vector, the eye attribute before the render attribute, and skips one
// that cannot be had for editing. The result is the size of the whole vector, including entries
// that were there before the call.
int CEyeCurveProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  if (!m_bPMF)
    if (auto* eye = CurveAttributeForEdit<EyeCurveAttribute>(GetPlotDoc(), GetDataSource()))
      attributes.push_back(eye);
  if (auto* render = CurveAttributeForEdit<CurveRenderAttribute>(GetPlotDoc(), GetDataSource()))
    attributes.push_back(render);
  return static_cast<int>(attributes.size());
}

// Called with one attribute clone at a time; its dynamic type decides which rows of the shared
// property list apply. True means the clone was written to, and a clone of another type gives
// false.
bool CEyeCurveProperty::ApplyToAttribute(IPlotAttribute& clone, const Props& props,
                                         CPlotVelmarCommandInfo* record, long ownerID) {
  if (auto* eye = dynamic_cast<EyeCurveAttribute*>(&clone)) {
    bool applied = false;
    for (const Property* row : props) {
      switch (kEyeCurveRows.Of(*row)) {
        case EyeCurveRow::kHistogramColor: {
          const auto* cp = dynamic_cast<const ColorProp*>(row);
          if (cp == nullptr) continue;
          eye->SetHistogramColor(cp->GetColor());
          applied = true;
          break;
        }
        case EyeCurveRow::kViewType: {
          const auto* mp = dynamic_cast<const MenuProp*>(row);
          if (!KX_ASSERT_TEXT(mp, "mp")) continue;
          // Choosing the view type already set is no edit: it neither records the change flag nor
          // makes the result true.
          if (mp->GetMenuValue() == eye->GetViewType()) continue;
          eye->SetViewType(mp->GetMenuValue());
          // Recording is optional; a null record still applies the value.
          if (record != nullptr)
            record->RecordEditedDataSourceWithFlag(kViewTypeFlag, DrawingID(), ownerID);
          applied = true;
          break;
        }
        case EyeCurveRow::kLineColor:
        case EyeCurveRow::kLineStyle:
        case EyeCurveRow::kLineWidth:
        case EyeCurveRow::kLine:
          break;  // not a row this apply takes
      }
    }
    // Kept in a variable so that the cloud rows are applied even when "applied" is already true;
    // calling it inside the "||" would skip them.
    const bool cloud = EyeCloudPropUtil::ApplyCloudProps(
        props, eye->GetCloudRenderAttributeForEdit(), DrawingID(), record, ownerID);
    return applied || cloud;
  }
  if (auto* render = dynamic_cast<CurveRenderAttribute*>(&clone))
    return ApplyLineRows(render->GetLineRenderAttribForEdit(), props);
  return false;
}
