/*
 * Passes each axis setting on to every axis and grid group, so that stacked rows change together.
 * The groups are told not to refresh; the caller's wish goes to ForEveryAxisGridGroup instead.
 * Title, scale and units are shared only along the X axis, while number formats and automatic
 * units go to the groups for whichever axis is named.
 */
#include "stacked/EveryGroupAxisGridController.h"

EveryGroupAxisGridController::~EveryGroupAxisGridController() = default;

void EveryGroupAxisGridController::SetAxisTitle(CartesianAxisType axis, const AString& title,
                                                bool refresh) {
  // For any other axis the call ends here, without a refresh even when one was asked for.
  if (axis != AXIS_X) return;
  ForEveryAxisGridGroup(
      [&](ICartesianAxisGridController& g) { g.SetAxisTitle(axis, title, false); }, refresh);
}

void EveryGroupAxisGridController::SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale,
                                                bool refresh) {
  // As with titles, a scale for another axis is dropped along with its refresh.
  if (axis != AXIS_X) return;
  ForEveryAxisGridGroup(
      [&](ICartesianAxisGridController& g) { g.SetAxisScale(axis, scale, false); }, refresh);
}

void EveryGroupAxisGridController::SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format,
                                                       bool refresh) {
  // There is no axis test here: a Y format reaches every row too.
  ForEveryAxisGridGroup(
      [&](ICartesianAxisGridController& g) { g.SetAxisNumberFormat(axis, format, false); },
      refresh);
}

void EveryGroupAxisGridController::SetAxisAutoUnits(CartesianAxisType axis, bool refresh) {
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetAxisAutoUnits(axis, false); },
                        refresh);
}

void EveryGroupAxisGridController::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                                bool refresh) {
  // A row's unit is its trace's: there is nothing to set, but the refresh asked for still
  // comes, as a format given just before without one waits for it.
  if (axis != AXIS_X) {
    if (refresh) RefreshAxisGrid();
    return;
  }
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetAxisUnits(axis, unit, false); },
                        refresh);
}

void EveryGroupAxisGridController::SetAxisNumberFormatFields(CartesianAxisType axis, int width,
                                                             int precision, bool refresh) {
  ForEveryAxisGridGroup(
      [&](ICartesianAxisGridController& g) {
        // Width and precision travel together for any axis, and the group itself is told not to
        // refresh.
        g.SetAxisNumberFormatFields(axis, width, precision, false);
      },
      refresh);
}

void EveryGroupAxisGridController::SetXAxisViewWindow(EViewWindowMode mode, double width) {
  // The caller has no refresh argument here, so none is requested; the new window shows with a
  // later refresh.
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetXAxisViewWindow(mode, width); },
                        false);
}

// Divisions are accepted and ignored for every axis, so calling this changes no group and causes
// no refresh.
void EveryGroupAxisGridController::SetAxisDivisions(CartesianAxisType, long, long) {}
