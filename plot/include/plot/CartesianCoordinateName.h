#pragma once
// One read-out column of a plot's coordinate services: its label and its kind, which the
// coordinate bar takes as the width of the column's field in units.
#include "kxcore/string/AString.h"

struct CartesianCoordinateName {
  AString m_name;
  int m_kind = 1;
  friend bool operator==(const CartesianCoordinateName&, const CartesianCoordinateName&) = default;
};
