#pragma once
// The host's test signal for eye diagrams: a PRBS-7 NRZ waveform between levels 0 and 1 with
// linear edges of 10 % of a unit interval, Gaussian edge jitter and Gaussian value noise, from
// a fixed seed (the same samples on every run and machine); and the probability grid of a
// statistical eye with the same levels.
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
  // The probability grid of a statistical NRZ eye over one unit interval: `nx` times from 0 to
  // 1 UI (the crossings at both ends), `ny` values from -0.5 to 1.5, and p[j * nx + i] the
  // density at (x[i], y[j]) of every three-bit pattern's trajectory (levels 0 and 1, linear
  // edges of kStatisticalEdgeFraction UI) spread by Gaussian noise of standard deviation `noise`;
  // densities below kStatisticalFloor of the largest are 0.
  static void GenerateStatisticalEye(int nx, int ny, double noise, std::vector<double>& x,
                                     std::vector<double>& y, std::vector<double>& p);
  static constexpr double kStatisticalEdgeFraction = 0.4;
  static constexpr double kStatisticalFloor = 1e-3;

  // The PRBS-7 sequence (x^7 + x^6 + 1, all-ones seed).
  static std::vector<char> PRBS7(std::size_t bits);
};
