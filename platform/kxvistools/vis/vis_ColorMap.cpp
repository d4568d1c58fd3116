/*
 * Fills and reads a table of colours that grows on demand. Both writers first go through Reach,
 * which checks the range and enlarges the table, so their loops index without further checks; the
 * reader never grows it. Ramp turns each colour's place in the run into a fraction, and At blends
 * the two nearest stops of the chosen spectrum.
 */
#include "kxvistools/vis/vis_ColorMap.h"

#include <algorithm>

namespace {

using Stop = std::array<float, 3>;

const std::vector<Stop>& Stops(int spectrum) {
  static const std::vector<Stop> kRainbow = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
  static const std::vector<Stop> kTemperature = {
      {0.3f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {1, 1, 0.75f}};
  static const std::vector<Stop> kMagenta = {{1, 0.85f, 1}, {1, 0, 1}, {0.35f, 0, 0.35f}};
  static const std::vector<Stop> kGray = {{0, 0, 0}, {1, 1, 1}};
  switch (spectrum) {
    case vis_ColorMap::kTemperature:
      return kTemperature;
    case vis_ColorMap::kMagenta:
      return kMagenta;
    case vis_ColorMap::kGray:
      return kGray;
    default:
      return kRainbow;
  }
}

// The colour at t in 0..1 along the stops.
Stop At(const std::vector<Stop>& stops, double t) {
  // With five stops, t = 0.6 gives pos 2.4: the colour lies 0.4 of the way from stop 2 to stop 3.
  const double pos = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
  // At t = 1 pos is the last index; holding k one lower keeps stops[k + 1] in range, with f = 1.
  const std::size_t k = std::min(static_cast<std::size_t>(pos), stops.size() - 2);
  const double f = pos - static_cast<double>(k);
  Stop c;
  for (int ch = 0; ch < 3; ++ch)
    c[ch] = static_cast<float>(stops[k][ch] + f * (stops[k + 1][ch] - stops[k][ch]));
  return c;
}

}  // namespace

bool vis_ColorMap::Reach(int count, int index) {
  // Subtracting count from the limit avoids the overflow that index + count could have.
  if (count <= 0 || index < 0 || index > kMaxColors - count) return false;
  if (static_cast<int>(m_colors.size()) < index + count)
    m_colors.resize(static_cast<std::size_t>(index + count), Stop{0, 0, 0});
  return true;
}

void vis_ColorMap::Ramp(int count, int index, int spectrum) {
  if (!Reach(count, index)) return;
  const std::vector<Stop>& stops = Stops(spectrum);
  for (int k = 0; k < count; ++k) {
    const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
    m_colors[static_cast<std::size_t>(index + k)] = At(stops, t);
  }
}

void vis_ColorMap::SetRGB(int count, int index, const float rgb[][3]) {
  if (!rgb || !Reach(count, index)) return;
  for (int k = 0; k < count; ++k)
    for (int ch = 0; ch < 3; ++ch) {
      const float v = rgb[k][ch];  // NaN reads as 0
      m_colors[static_cast<std::size_t>(index + k)][ch] = v > 0.0f ? std::min(v, 1.0f) : 0.0f;
    }
}

void vis_ColorMap::GetRGB(int count, int index, float rgb[][3]) const {
  if (!rgb || count <= 0 || index < 0 || index > GetNumColors() - count) return;
  for (int k = 0; k < count; ++k)
    for (int ch = 0; ch < 3; ++ch) rgb[k][ch] = m_colors[static_cast<std::size_t>(index + k)][ch];
}
