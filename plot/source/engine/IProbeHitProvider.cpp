/*
 * Supplies the destructor definition that each derived provider needs to link.
 */
#include "plot/IProbeHitProvider.h"

IProbeHitProvider::~IProbeHitProvider() = default;
