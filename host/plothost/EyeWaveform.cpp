#include "EyeWaveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Standard normal values from the standard's fully specified engine (Box-Muller), so the
// sequence does not depend on the library's distributions.
class Gaussian {
 public:
  explicit Gaussian(unsigned seed) : m_engine(seed) {}
  double Next() {
    const double u1 = (static_cast<double>(m_engine() >> 11) + 0.5) * 0x1.0p-53;
    const double u2 = static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  }

 private:
  std::mt19937_64 m_engine;
};

}  // namespace

std::vector<char> EyeWaveform::PRBS7(std::size_t bits) {
  std::vector<char> out(bits);
  unsigned state = 0x7F;
  for (std::size_t k = 0; k < bits; ++k) {
    const unsigned bit = ((state >> 6) ^ (state >> 5)) & 1u;
    state = ((state << 1) | bit) & 0x7F;
    out[k] = static_cast<char>(bit);
  }
  return out;
}

void EyeWaveform::GeneratePRBS(std::size_t bits, std::size_t samplesPerUI, double noise,
                               double jitter, double unitInterval, std::vector<double>& x,
                               std::vector<double>& y) {
  x.clear();
  y.clear();
  if (bits == 0 || samplesPerUI == 0) return;
  const std::vector<char> level = PRBS7(bits);
  Gaussian edgeRandom(7);
  Gaussian valueRandom(127);
  // Edge k lies at k unit intervals plus its jitter (edge 0 leads into the first bit).
  std::vector<double> edge(bits + 1);
  for (std::size_t k = 0; k <= bits; ++k)
    edge[k] = (static_cast<double>(k) + jitter * edgeRandom.Next()) * unitInterval;
  const double rise = kEdgeFraction * unitInterval;
  const std::size_t count = bits * samplesPerUI + 1;
  x.resize(count);
  y.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * unitInterval / static_cast<double>(samplesPerUI);
    // The nearest edge decides; edges are far enough apart for their ramps not to overlap.
    const std::size_t m = std::min(bits, static_cast<std::size_t>(std::lround(t / unitInterval)));
    const double before = m == 0 ? 0.0 : level[m - 1];
    const double after = m < bits ? level[m] : level[bits - 1];
    const double ramp = std::clamp((t - edge[m]) / rise + 0.5, 0.0, 1.0);
    x[i] = t;
    y[i] = before + (after - before) * ramp + noise * valueRandom.Next();
  }
}

void EyeWaveform::GenerateStatisticalEye(int nx, int ny, double noise, std::vector<double>& x,
                                         std::vector<double>& y, std::vector<double>& p) {
  x.clear();
  y.clear();
  p.clear();
  if (nx <= 0 || ny <= 0 || !(noise > 0)) return;
  for (int i = 0; i < nx; ++i) x.push_back(static_cast<double>(i) / std::max(1, nx - 1));
  for (int j = 0; j < ny; ++j) y.push_back(-0.5 + 2.0 * j / std::max(1, ny - 1));
  p.assign(static_cast<std::size_t>(nx) * ny, 0.0);
  for (int i = 0; i < nx; ++i) {
    // The edge from the previous bit is centred on 0, the one to the next bit on 1 UI.
    const double into = std::clamp(x[i] / kStatisticalEdgeFraction + 0.5, 0.0, 1.0);
    const double out = std::clamp((x[i] - 1) / kStatisticalEdgeFraction + 0.5, 0.0, 1.0);
    for (int pattern = 0; pattern < 8; ++pattern) {
      const double before = pattern & 1, bit = (pattern >> 1) & 1, after = (pattern >> 2) & 1;
      const double v = before + (bit - before) * into + (after - bit) * out;
      for (int j = 0; j < ny; ++j) {
        const double z = (y[j] - v) / noise;
        p[static_cast<std::size_t>(j) * nx + i] += std::exp(-0.5 * z * z) / 8;
      }
    }
  }
  // A simulated eye resolves no probability far below its peak: the open eye is empty.
  const double floor = kStatisticalFloor * *std::max_element(p.begin(), p.end());
  for (double& value : p)
    if (value < floor) value = 0;
}
