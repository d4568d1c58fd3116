#pragma once
// The root of the host-facing plot interfaces: a query by type. It is the 3D view library's
// interface, shared so that one object can answer both.
#include "kxscene/view/IInterfaceQueriable.h"
