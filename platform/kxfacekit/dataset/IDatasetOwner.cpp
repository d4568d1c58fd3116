/*
 * Defines the interface's virtual destructor out of line, in this one place.
 */
#include "kxfacekit/dataset/IDatasetOwner.h"

IDatasetOwner::~IDatasetOwner() = default;
