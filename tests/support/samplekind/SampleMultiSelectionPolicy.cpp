/*
 * Holds just the destructor; the selection rule is inline in the class.
 */
#include "support/samplekind/SampleMultiSelectionPolicy.h"

SampleMultiSelectionPolicy::~SampleMultiSelectionPolicy() = default;
