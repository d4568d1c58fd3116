#pragma once
// Turns the stored plot defaults of the registry into the user's default attributes. It is
// installed into PlotUserAttributeManager when the module loads, so that the attributes, which
// sit below the registry, never include it.
class PlotUserAttributeManager;

class PlotUserDefaultsLoader {
 public:
  // Curves, axes, grids, header, note, legend, marker text and x-marker, marker tables, data
  // table, digital, general, in this order (each as far as its attribute classes exist).
  static void LoadAll(PlotUserAttributeManager& users);

 private:
  static void LoadCurves(PlotUserAttributeManager& users);
  static void LoadAxes(PlotUserAttributeManager& users);
  static void LoadGrids(PlotUserAttributeManager& users);
  static void LoadHeader(PlotUserAttributeManager& users);
  static void LoadNote(PlotUserAttributeManager& users);
  static void LoadLegend(PlotUserAttributeManager& users);
  static void LoadMarker(PlotUserAttributeManager& users);
  static void LoadMarkerTables(PlotUserAttributeManager& users);
  static void LoadDataTable(PlotUserAttributeManager& users);
  static void LoadDigital(PlotUserAttributeManager& users);
  static void LoadGeneral(PlotUserAttributeManager& users);
};
