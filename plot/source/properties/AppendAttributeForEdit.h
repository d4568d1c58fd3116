#pragma once
// Appends the attribute of type T kept under the owner id, fetched for edit (made when missing,
// as the attribute server makes it), to a server's list of edited attributes; nothing without a
// document or attribute.
#include <vector>

#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

class MUndoableObject;

template <class T>
void AppendAttributeForEdit(IPlotDoc* doc, long ownerID,
                            std::vector<MUndoableObject*>& attributes) {
  T* attribute = nullptr;
  bool created = false;
  if (doc != nullptr && doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, ownerID) &&
      attribute != nullptr)
    attributes.push_back(attribute);
}
