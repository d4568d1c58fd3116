// The profile primitives of the eye measurement.
#include <algorithm>
#include <cmath>

#include "eyedata/EyeDiagramMeasurementsHelper.h"

namespace {

// Index where the next run of minRun zeros begins at or after `from`; size if none.
int NextZeroRun(const std::vector<double>& values, int from, int minRun) {
  const int size = static_cast<int>(values.size());
  int run = 0;
  // Zeros before `from` do not count towards the run. For {1, 0, 0, 3} and minRun 2, the run is
  // complete at k = 2 and index 1 is returned.
  for (int k = std::max(from, 0); k < size; ++k) {
    run = values[k] == 0 ? run + 1 : 0;
    if (run >= std::max(minRun, 1)) return k - run + 1;
  }
  return size;
}

}  // namespace

// Finds the first filled stretch that has a run of at least minRun zeros on both sides, as the
// half-open range [first, end). Shorter gaps stay inside it: {4, 0, 0, 5, 0, 6, 0, 0} with minRun
// 2 gives first = 3 and end = 6.
bool EyeDiagramMeasurementsHelper::FindIsland(const std::vector<double>& values, int from,
                                              int minRun, int& first, int& end) {
  const int size = static_cast<int>(values.size());
  const int run = NextZeroRun(values, from, minRun);
  first = 0;
  for (int k = run; k < size; ++k)
    if (values[k] != 0) {
      first = k;
      break;
    }
  // An island follows at least one zero, so index 0 can serve as "none found".
  if (run >= size || first == 0) {
    first = end = 0;
    return false;
  }
  const int next = NextZeroRun(values, first, minRun);
  // A stretch that runs to the end of the values without a closing zero run is reported as not
  // found.
  end = next < size ? next : first;
  return first < end;
}

// Picks the half-length window that starts or ends at the centre of the smallest seven-value sum,
// with the values taken as circular. For n = 100, a best centre of 30 gives [30, 80) and one of 70
// gives [20, 70), so the window itself never wraps.
void EyeDiagramMeasurementsHelper::FindQuietWindow(const std::vector<double>& values, int& first,
                                                   int& end) {
  const int n = static_cast<int>(values.size());
  first = end = 0;
  if (n == 0) return;
  int best = 0;
  double bestSum = 0;
  for (int k = 0; k < n; ++k) {
    double sum = 0;
    // The added n keeps the index non-negative, since % keeps the sign of k + d.
    for (int d = -3; d <= 3; ++d) sum += values[((k + d) % n + n) % n];
    if (k == 0 || sum < bestSum) best = k, bestSum = sum;
  }
  const int half = n / 2;
  first = best < half ? best : best - half;
  end = first + half;
}

bool EyeDiagramMeasurementsHelper::ComputeCentroid(const std::vector<double>& values, int start,
                                                   int end, double& centroid) {
  double weighted = 0, total = 0;
  const int last = std::min(end, static_cast<int>(values.size()));
  for (int k = std::max(start, 0); k < last; ++k) {
    weighted += k * values[k];
    total += values[k];
  }
  // On a zero total the centroid is left untouched.
  if (total == 0) return false;
  centroid = weighted / total;
  return true;
}

// Treats the values as weights of their indices and corrects sigma for the weighted sample:
// weights 1 and 1 at indices 2 and 4 give mean 3, t = 2 and sigma = sqrt(2 * 2 / (4 - 2)), about
// 1.41.
bool EyeDiagramMeasurementsHelper::ComputeWeightedMeanAndSigma(const std::vector<double>& values,
                                                               int start, int end, double& mean,
                                                               double& sigma) {
  const int first = std::max(start, 0);
  const int last = std::min(end, static_cast<int>(values.size()));
  double v1 = 0, weighted = 0, v2 = 0;
  int filled = 0, only = 0;
  for (int k = first; k < last; ++k) {
    v1 += values[k];
    weighted += k * values[k];
    v2 += values[k] * values[k];
    if (values[k] != 0) ++filled, only = k;
  }
  if (v1 == 0) return false;
  // A level in one row sits exactly on it: k * w / w need not round back to k, and V1^2 - V2
  // vanishes, so the sums would fail what has plainly no spread.
  if (filled == 1) {
    mean = only;
    sigma = 0;
    return true;
  }
  mean = weighted / v1;
  double t = 0;
  for (int k = first; k < last; ++k) t += values[k] * (k - mean) * (k - mean);
  if (t == 0) {
    sigma = 0;
    return true;
  }
  const double denominator = v1 * v1 - v2;
  if (denominator == 0) return false;
  sigma = std::sqrt(v1 * t / denominator);
  return true;
}

// Looks outward from start for the nearest non-zero values. With no hit below, lo stops at 0, so
// values[0] has to be checked; with none above, hi is at least the size and must not be used as an
// index.
void EyeDiagramMeasurementsHelper::FindNearestHits(const std::vector<double>& values, int start,
                                                   int& lo, int& hi) {
  const int size = static_cast<int>(values.size());
  if (size == 0) {
    lo = hi = 0;
    return;
  }
  lo = std::max(std::min(start, size - 1), 0);
  while (lo > 0 && values[lo] == 0) --lo;
  hi = std::max(start, lo);
  while (hi < size && values[hi] == 0) ++hi;
}

void EyeDiagramMeasurementsHelper::TrimZeros(const std::vector<double>& values, int& pos,
                                             int& end) {
  end = std::min(end, static_cast<int>(values.size()));
  int p = std::max(pos, 0);
  while (p < end && values[p] == 0) ++p;
  // An all-zero range collapses to an empty one at the original pos.
  if (p == end) {
    end = pos;
    return;
  }
  pos = p;
  int e = end;
  while (e > pos && values[e - 1] == 0) --e;
  end = e;
}
