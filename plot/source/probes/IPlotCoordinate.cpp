/*
 * Derives the marker quantities from the coordinate names. They are appended, so two entries
 * already there and three names return 5.
 */
#include "plot/IPlotCoordinate.h"

IPlotCoordinate::~IPlotCoordinate() = default;

int IPlotCoordinate::GetMarkerQuantities(std::vector<AString>& quantities) const {
  std::vector<CartesianCoordinateName> names;
  GetCoordinateNames(names);
  for (const CartesianCoordinateName& name : names) quantities.push_back(name.m_name);
  return static_cast<int>(quantities.size());
}
