#pragma once
// The attribute of type T kept under an owner id, fetched for edit: the owner's own attribute,
// made from the inherited one when it has none, as the attribute server makes it. Every
// property server fetches what it edits through these.
#include <vector>

#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

class MUndoableObject;

// The attribute; null without a document or attribute.
template <class T>
T* AttributeForEdit(IPlotDoc* doc, long ownerID) {
  T* attribute = nullptr;
  bool created = false;
  if (doc != nullptr) doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, ownerID);
  return attribute;
}

// Appends the attribute to a server's list of edited attributes; nothing without a document or
// attribute.
template <class T>
void AppendAttributeForEdit(IPlotDoc* doc, long ownerID,
                            std::vector<MUndoableObject*>& attributes) {
  if (T* attribute = AttributeForEdit<T>(doc, ownerID)) attributes.push_back(attribute);
}
