#include "plot/ICurveGroup.h"

ICurveGroup::~ICurveGroup() = default;
