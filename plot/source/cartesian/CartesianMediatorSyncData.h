#pragma once
// A Cartesian-family mediator's half of a two-phase synchronisation: the sync record of each of
// its curve groups by sub-view id. Lives for one synchronisation.
#include <map>

#include "cartesian/CartesianGroupSyncData.h"

class CartesianMediatorSyncData {
 public:
  std::map<long, CartesianGroupSyncData> m_subViewIDGroupSyncData;
};
