/*
 * Holds the out-of-line definition of the curve legend interface's virtual destructor.
 */
#include "tables/ICurveLegend.h"

ICurveLegend::~ICurveLegend() = default;
