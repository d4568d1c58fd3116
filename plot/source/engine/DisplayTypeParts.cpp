/*
 * Defines the special members where all the part classes are complete, because a unique_ptr can
 * only delete an object whose class is fully known.
 */
#include "engine/DisplayTypeParts.h"

#include "engine/BaseDrawingSorter.h"
#include "plot/BaseCurveMediator.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotPropertyServer.h"

DisplayTypeParts::DisplayTypeParts() = default;
DisplayTypeParts::DisplayTypeParts(DisplayTypeParts&&) noexcept = default;
DisplayTypeParts& DisplayTypeParts::operator=(DisplayTypeParts&&) noexcept = default;
DisplayTypeParts::~DisplayTypeParts() = default;
