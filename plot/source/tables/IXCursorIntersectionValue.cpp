/*
 * Holds the out-of-line definition of the cursor intersection interface's virtual destructor.
 */
#include "plot/IXCursorIntersectionValue.h"

IXCursorIntersectionValue::~IXCursorIntersectionValue() = default;
