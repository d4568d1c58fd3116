#pragma once
// The rows of the contour settings that a server lists over a CColorMapSettings (the colour
// map: type, colour, spectrum) and over a CAxisScalingSettings (the contour levels: scale type,
// range, number of contours, given values, linear or logarithmic spacing), and their appliers.
#include "kxcore/units/Units.h"
#include "properties/CPlotPropertyServer.h"

class CAxisScalingSettings;
class CColorMapSettings;
class PropList;

// "Colormap Type", "Color" (the ramp colour for a ramp, else the uniform colour) and
// "Spectrum"; unless listAll, whichever of "Color" and "Spectrum" the type does not use is
// read-only.
void AddColorMapProps(PropList& list, const CColorMapSettings& settings, bool listAll);
// True when a row changed the settings.
bool ApplyColorMapProps(const CPlotPropertyServer::Props& props, CColorMapSettings& settings);

// The heading "Scaling", "Scale Type", "Min", "Max" (in the unit), "Num. Contours", "Values"
// (the scale values editor's button over the levels) and the "Scaling" menu; unless listAll,
// the rows the scale type does not use show 11.
void AddAxisScalingProps(PropList& list, const CAxisScalingSettings& settings,
                         Units::FullUnitType unit, bool listAll);
// True when a row applied; numbers are read in the unit.
bool ApplyAxisScalingProps(const CPlotPropertyServer::Props& props, CAxisScalingSettings& settings,
                           Units::FullUnitType unit);
