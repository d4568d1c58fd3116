#pragma once
// What the marker table and the delta-marker table servers share: the attribute of the family
// that the plot's coordinate kind picks, whether the plot offers the primary sweep column, and
// the plot's marker quantities with the ones each kind lists.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotAttributeServer.h"

class IPlotDoc;

namespace MarkerTableServers {

// The coordinate kind of the plot's display-type manager, which picks the attribute's family;
// -1 without a manager.
int GetAttributeKind(const IPlotDoc& doc);
// False on contour plots, whose tables have no primary sweep column.
bool OffersPrimarySweep(IPlotDoc& doc);
// The plot coordinate's kind (-1 without one); its marker quantities are appended.
int GetQuantities(const IPlotDoc& doc, std::vector<AString>& quantities);

// The attribute kept under the id, of the family class of the kind (Families in the order of
// the coordinate kinds 0 to 4), as its base; null for another kind or when there is none.
template <class Base, class... Families>
const Base* FindAttribute(const PlotAttributeServer& server, int kind, long id) {
  const Base* found = nullptr;
  int index = 0;
  const auto lookup = [&]<class Family>() {
    const Family* attribute = nullptr;
    if (index++ == kind && server.GetAttribute(&attribute, id)) found = attribute;
  };
  (lookup.template operator()<Families>(), ...);
  return found;
}

// The same for edit: the id's own attribute, made from the inherited one when it has none.
template <class Base, class... Families>
Base* FindAttributeForEdit(PlotAttributeServer& server, int kind, long id) {
  Base* found = nullptr;
  int index = 0;
  const auto lookup = [&]<class Family>() {
    Family* attribute = nullptr;
    bool created = false;
    if (index++ == kind && server.GetAttribForEdit(created, &attribute, id)) found = attribute;
  };
  (lookup.template operator()<Families>(), ...);
  return found;
}

}  // namespace MarkerTableServers
