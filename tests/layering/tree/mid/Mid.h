#pragma once
// Declares low.
#include "low/Private.h"
