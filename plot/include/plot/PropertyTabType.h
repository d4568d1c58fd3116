#pragma once
// The property tabs of a plot, each by the tab type under which the plot registers it with the
// host (CPlotPropertyServerManager gives the names). A server lists and applies rows only on
// the tabs it serves. "Marker Table" is 451110, not 45110.
namespace PropertyTab {
enum Type : int {
  kTraceDefinitionTab = 45100,
  kAttributesTab = 45101,
  kAxisTab = 45102,
  kGridTab = 45103,
  kHeaderTab = 45104,
  kNoteTab = 45105,
  kLegendTab = 45106,
  kGeneralTab = 45107,
  kMarkerTab = 45108,
  kDeltaMarkerTab = 45109,
  kDeltaMarkerTableTab = 45111,
  kXMarkerTab = 45112,
  kTraceCharacteristicsTab = 45113,
  kPolarTab = 45114,
  kSmithTab = 45115,
  kRadiationPatternTab = 45116,
  kDigitalTab = 45120,
  kStackedTab = 45121,
  kScalingTab = 45122,
  kContourTab = 45123,
  kHistogramTab = 45124,
  kMaskTab = 45125,
  kEyeTab = 45126,
  kCartesianTab = 45127,
  kBodeTab = 45128,
  kDataTableTab = 45129,
  kDataFilterTab = 45130,
  kEyeFilterTab = 45131,
  kMarkerTableTab = 451110,
};
}  // namespace PropertyTab
