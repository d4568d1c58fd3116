#include "plot/IVerticalRowScrollCoordinator.h"

IVerticalRowScrollCoordinator::~IVerticalRowScrollCoordinator() = default;
