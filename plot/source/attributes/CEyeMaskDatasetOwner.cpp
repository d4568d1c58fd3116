/*
 * Answers the dataset dialog from texts copied at construction, so the mask's units and titles
 * stay fixed for the owner's lifetime.
 */
#include "attributes/CEyeMaskDatasetOwner.h"

CEyeMaskDatasetOwner::CEyeMaskDatasetOwner(const AString& xUnitText, const AString& xTitle,
                                           const AString& yUnitText, const AString& yTitle)
    : m_xUnitText(xUnitText), m_xTitle(xTitle), m_yUnitText(yUnitText), m_yTitle(yTitle) {}

CEyeMaskDatasetOwner::~CEyeMaskDatasetOwner() = default;

bool CEyeMaskDatasetOwner::CheckColumns(const std::vector<double>& xValues,
                                        const std::vector<double>& yValues) const {
  return xValues.size() >= kMinPoints && yValues.size() >= kMinPoints;
}

// Replaces whatever the list held, X before Y, as in CheckColumns.
void CEyeMaskDatasetOwner::GetColumnTitles(std::vector<AString>& titles) const {
  titles = {m_xTitle, m_yTitle};
}
