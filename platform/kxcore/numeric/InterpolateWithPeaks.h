#pragma once
// Peak-preserving resampling of a whole curve for drawing at screen resolution.
#include <map>
#include <vector>

namespace core {

// Resamples the part of the curve (x ascending, y) that lies in [xMin, xMax] on the grid
// xMin, xMin + step, ... (and xMax itself), interpolating y linearly, and merges in every
// sample of that range that must survive: each local extreme of y (a sample above or below its
// predecessor and not beaten by its successor), each sample whose flag is non-zero (flags may
// be shorter than x, missing flags count as zero), and the first and last sample in range.
// Outputs are in increasing x; idxMap maps each output index to the sample at or before it.
// When the grid cannot be used (step not positive or too fine for the range, x not ascending)
// every sample in range is output unchanged. Answers false only for x and y of different
// lengths, after reporting it and using the common length.
bool interpolate_with_peaks(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<char>& flags, double xMin, double xMax, double step,
                            std::vector<double>& outX, std::vector<double>& outY,
                            std::map<unsigned, unsigned>& idxMap);

}  // namespace core
