/*
 * Holds the out-of-line definition of the column scrolling interface's virtual destructor.
 */
#include "tables/IHorizColumnScrollCoordinator.h"

IHorizColumnScrollCoordinator::~IHorizColumnScrollCoordinator() = default;
