#pragma once
// Folding a sampled waveform into equal time columns.
//
// The waveform is the polyline through the usable samples: a sample is usable when its time
// and value are finite and its order flag is not 0 (order flags are one per sample; callers
// that have no reason to drop samples pass all 1). Times rise.
//
// ComputeXBinCharacteristics splits [foldStart, foldEnd) into numXBins equal columns
// [a_j, a_j+1). Per column, m_minY and m_maxY are the smallest and largest of
//   - every usable sample with a_j <= time < a_j+1, and
//   - the waveform's linearly interpolated value at both column edges a_j and a_j+1, where
//     the edge lies between two usable samples (a column between two samples thus gets its
//     interpolated values).
// A column that the waveform does not reach gets NaN in both. The result is the number of
// columns filled, numXBins.
//
// The cursor carries the position in the samples from one call to the next of one fold
// loop: start it at 0 and pass it to every call with rising fold starts. It only moves
// forward, so a loop over all folds reads every sample a bounded number of times.
#include <vector>

namespace core {

struct XBinCharacteristics {
  std::vector<double> m_minY;
  std::vector<double> m_maxY;
};

unsigned ComputeXBinCharacteristics(XBinCharacteristics& out, const std::vector<double>& xValues,
                                    const std::vector<double>& yValues,
                                    const std::vector<char>& orders, double foldStart,
                                    double foldEnd, unsigned numXBins, unsigned& cursor);

// For every fold boundary b_k = start + k * unitInterval, k = 0 .. truncation of
// (end - start) / unitInterval: the waveform's interpolated value at b_k (NaN where it does
// not reach b_k) and the index of the last usable sample at or before b_k (0 when none).
// Returns the number of boundaries (0 for an empty, reversed or non-finite range or a unit
// interval that is not positive).
unsigned ComputeYValuesAndLbIndices(std::vector<double>& yValues, std::vector<unsigned>& lbIndices,
                                    const std::vector<double>& xValues,
                                    const std::vector<double>& yValues_,
                                    const std::vector<char>& orders, double start, double end,
                                    double unitInterval);

}  // namespace core
