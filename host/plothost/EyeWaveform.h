#pragma once
// The host's test signal for eye diagrams: a PRBS-7 NRZ waveform between levels 0 and 1 with
// linear edges of 10 % of a unit interval, Gaussian edge jitter and Gaussian value noise, from
// a fixed seed (the same samples on every run and machine).
#include <cstddef>
#include <vector>

struct EyeWaveform {
  // Edge duration as a fraction of the unit interval.
  static constexpr double kEdgeFraction = 0.1;

  // `bits` unit intervals of `samplesPerUI` samples each (plus the closing sample), times from
  // 0 in steps of unitInterval / samplesPerUI. noise: standard deviation of the value noise
  // (levels are 0 and 1); jitter: standard deviation of the edge times in unit intervals.
  static void GeneratePRBS(std::size_t bits, std::size_t samplesPerUI, double noise, double jitter,
                           double unitInterval, std::vector<double>& x, std::vector<double>& y);
  // The PRBS-7 sequence (x^7 + x^6 + 1, all-ones seed).
  static std::vector<char> PRBS7(std::size_t bits);
};
