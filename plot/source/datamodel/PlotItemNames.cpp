/*
 * Turns a kind number into a stock name through one bounds-checked lookup shared by the public
 * functions. A kind is simply a position in its table, so reordering a table renames existing
 * kinds.
 */
#include "datamodel/PlotItemNames.h"

#include "kxcore/diag/Assert.h"

namespace {

AString ItemName(int kind, int count, const wchar_t* const* names) {
  AString name;
  // The count is passed by hand and must match the table, as this test is all that stops a read
  // past its end. With 5 names, kind 4 is the last taken; 5 or -1 reports and leaves the name
  // empty.
  if (kind >= 0 && kind < count)
    name = names[kind];
  else
    KX_FAIL("No item name of an unknown data-source kind");
  return name;
}

}  // namespace

AString GetPlotItemName(int kind) {
  static const wchar_t* const kNames[] = {L"Header", L"Legend", L"Marker", L"MarkerLegend",
                                          L"DeltaMarkerLegend"};
  AString name = ItemName(kind, 5, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetCartesianItemName(int kind) {
  // kScrollerItemKind (6) must stay the position of the scroller's name here.
  static const wchar_t* const kNames[] = {L"AxisX",  L"AxisY1", L"AxisY2",         L"AxisY3",
                                          L"AxisY4", L"Grid",   L"XYHorizScroller"};
  AString name = ItemName(kind, 7, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetPolarItemName(int kind) {
  static const wchar_t* const kNames[] = {L"RhoAxis", L"PolarGrid", L"CircleAxis"};
  AString name = ItemName(kind, 3, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetEyeItemName(int kind) {
  static const wchar_t* const kNames[] = {L"EyeHistogram", L"EyeMask", L"EyeCompositePMF"};
  AString name = ItemName(kind, 3, kNames);
  KX_ASSERT(!name.empty());
  return name;
}

AString GetDataTableItemName(int kind) {
  static const wchar_t* const kNames[] = {L"DataTable", L"PrimarySweep"};
  AString theName = ItemName(kind, 2, kNames);
  KX_ASSERT(!theName.empty());
  return theName;
}
