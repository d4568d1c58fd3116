/*
 * Defines the destructor out of line; a derived coordinator's destructor calls it.
 */
#include "plot/ITreeStateCoordinator.h"

ITreeStateCoordinator::~ITreeStateCoordinator() = default;
