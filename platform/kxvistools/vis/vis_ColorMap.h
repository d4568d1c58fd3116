#pragma once
// A colour map: colours numbered from 0, each red, green and blue in 0..1 (clamped). Setting a
// colour past the end grows the map (up to kMaxColors); reading past the end leaves the output
// unchanged.
//
// The spectra of `Ramp`, each a run through colour stops spread evenly from the first colour
// to the last (a single colour takes the middle of the run):
// - 1 Rainbow: red, yellow, green, cyan, blue (hue 0 to 240 degrees at full brightness);
// - 2 Temperature: dark red (0.3, 0, 0), red, orange (1, 0.5, 0), yellow, pale yellow
//   (1, 1, 0.75);
// - 3 Magenta: light pink (1, 0.85, 1), magenta (1, 0, 1), dark purple (0.35, 0, 0.35);
// - 4 Gray: black to white.
// Any other code is taken as Rainbow.
#include <array>
#include <vector>

class vis_ColorMap {
 public:
  static constexpr int kRainbow = 1;
  static constexpr int kTemperature = 2;
  static constexpr int kMagenta = 3;
  static constexpr int kGray = 4;
  static constexpr int kMaxColors = 65536;

  // 1: colours given as red, green and blue.
  void SetType(int type) { m_type = type; }
  int GetType() const { return m_type; }
  // Fills `count` colours of a spectrum from `index` on.
  void Ramp(int count, int index, int spectrum);
  void SetRGB(int count, int index, const float rgb[][3]);
  void GetRGB(int count, int index, float rgb[][3]) const;
  int GetNumColors() const { return static_cast<int>(m_colors.size()); }

 private:
  bool Reach(int count, int index);
  int m_type = 1;
  std::vector<std::array<float, 3>> m_colors;
};
