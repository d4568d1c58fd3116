#pragma once
// Peak-preserving thinning of a whole curve for drawing at screen resolution.
#include <map>
#include <vector>

namespace core {

// Thins the samples whose x lies in [xMin, xMax] (NaN x counts as outside) to a few per step:
// the range is cut into steps of width `step` from xMin, and of each stretch of consecutive
// samples in one step it keeps the first and last sample, every flagged sample (flag non-zero;
// flags may be shorter than x, missing flags count as zero) and the samples of least and
// greatest y (first occurrence). Kept samples are output unchanged in index order; idxMap maps
// each output index to its sample. So every spike survives, and a curve of millions of samples
// gives a few points per step. When the step cannot be used (not positive and finite, or too
// fine for the range) every sample in range is output. Answers false only for x and y of
// different lengths, after reporting it and using the common length.
bool interpolate_with_peaks(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<char>& flags, double xMin, double xMax, double step,
                            std::vector<double>& outX, std::vector<double>& outY,
                            std::map<unsigned, unsigned>& idxMap);

}  // namespace core
