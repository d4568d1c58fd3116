#pragma once
// What the marker table and the delta-marker table servers share: the attribute of the family
// that the plot's coordinate kind picks, whether the plot offers the primary sweep column, and
// the plot's marker quantities with the ones each kind lists.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CoordinateKind.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "properties/AppendAttributeForEdit.h"

class MUndoableObject;

namespace MarkerTableServers {

// The coordinate kind of the plot's display-type manager, which picks the attribute's family;
// -1 without a manager.
int GetAttributeKind(const IPlotDoc& doc);
// False on contour plots, whose tables have no primary sweep column.
bool OffersPrimarySweep(IPlotDoc& doc);
// The plot coordinate's kind (kNone without one); its marker quantities are appended.
CoordinateKind GetQuantities(const IPlotDoc& doc, std::vector<AString>& quantities);

// The attributes of a table's family: Base and its classes for the coordinate kinds 0 to 4, in
// that order.
template <class Base, class... Families>
struct AttributeFamily {
  // The table source's attribute of the class the plot's coordinate kind picks; null for
  // another kind or when there is none.
  static const Base* Find(const IPlotDoc* doc, const IPlotDataSource* source) {
    if (!doc || !source) return nullptr;
    const int kind = GetAttributeKind(*doc);
    const Base* found = nullptr;
    int index = 0;
    const auto lookup = [&]<class Family>() {
      const Family* attribute = nullptr;
      if (index++ == kind && doc->GetDocAttribServer().GetAttribute(&attribute, source->GetID()))
        found = attribute;
    };
    (lookup.template operator()<Families>(), ...);
    return found;
  }
  // The same for edit (the source's own attribute, made from the inherited one when it has
  // none), appended to the list; answers the list's size.
  static int AppendForEdit(std::vector<MUndoableObject*>& attributes, IPlotDoc* doc,
                           const IPlotDataSource* source) {
    const int kind = doc && source ? GetAttributeKind(*doc) : -1;
    int index = 0;
    const auto lookup = [&]<class Family>() {
      if (index++ == kind) AppendAttributeForEdit<Family>(doc, source->GetID(), attributes);
    };
    (lookup.template operator()<Families>(), ...);
    return static_cast<int>(attributes.size());
  }
};

}  // namespace MarkerTableServers
