// Marker values read as a user reads them (the plot's contents dump, at full precision) equal the
// samples interpolated along the sweep between the two neighbours, as numpy.interp gives them,
// whatever the screen width, the zoom or the range of the values: never the points the reducer
// kept for drawing, never a round trip through normalised view coordinates. On polar, radiation
// pattern and Smith charts a marker between samples reads the complex samples interpolated in
// their real and imaginary parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The value of linear interpolation of (x, y) at v, numpy.interp's form; NaN outside.
double Interp(const std::vector<double>& x, const std::vector<double>& y, double v) {
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    if (v == x[i]) return y[i];
    if (x[i] < v && v < x[i + 1]) return (y[i + 1] - y[i]) / (x[i + 1] - x[i]) * (v - x[i]) + y[i];
  }
  return v == x.back() ? y.back() : std::nan("");
}

// The marker values of each dump, after the `echo case NAME` line before it: (case, marker,
// coordinate) to the value.
using Readouts = std::map<std::string, double>;
Readouts ParseDumps(const std::string& out) {
  Readouts values;
  std::istringstream lines(out);
  std::string line, name;
  while (std::getline(lines, line)) {
    if (line.rfind("case ", 0) == 0) {
      name = line.substr(5);
      continue;
    }
    // "m1" "y" "Y1" "0.59847"
    std::vector<std::string> quoted;
    for (std::size_t at = line.find('"'); at != std::string::npos;) {
      const std::size_t end = line.find('"', at + 1);
      if (end == std::string::npos) break;
      quoted.push_back(line.substr(at + 1, end - at - 1));
      at = line.find('"', end + 1);
    }
    if (quoted.size() != 4 || quoted[0].empty() || quoted[0][0] != 'm') continue;
    try {
      values[name + " " + quoted[0] + " " + quoted[2]] = std::stod(quoted[3]);
    } catch (...) {
      values[name + " " + quoted[0] + " " + quoted[2]] = std::nan("");
    }
  }
  return values;
}

void ExpectRelative(const Readouts& got, const std::string& key, double want) {
  SCOPED_TRACE(key);
  auto it = got.find(key);
  ASSERT_NE(it, got.end()) << "no read-out";
  EXPECT_LE(std::fabs(it->second - want), 1e-12 * std::fabs(want))
      << "read " << it->second << ", the samples give " << want;
}

// A deterministic noisy sine: the reduced curve keeps a few of its samples per pixel column.
struct Wave {
  std::vector<double> x, y;
  explicit Wave(int n) {
    std::uint64_t state = 12345;
    for (int i = 0; i < n; ++i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const double noise = static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5;
      x.push_back(i);
      y.push_back(std::sin(2 * std::numbers::pi * i / 97.0) + 0.6 * noise);
    }
  }
};

constexpr const char* kMarkers[] = {"1234.37", "2000", "3001.5", "17.25", "1200.3"};
constexpr const char* kXMarker = "1234.37";

// The text of the first x-marker tag after the `echo case NAME` line.
std::string TagText(const std::string& out, const std::string& name) {
  const std::size_t at = out.find("case " + name + "\n");
  if (at == std::string::npos) return "no case";
  const std::size_t tag = out.find("MX1 / ", at);
  const std::size_t open = tag == std::string::npos ? tag : out.find('\'', tag);
  const std::size_t close = open == std::string::npos ? open : out.find('\'', open + 1);
  return close == std::string::npos ? "no tag" : out.substr(open + 1, close - open - 1);
}

TEST(ReadoutFromSamples, MarkersReadTheSamplesAtEveryScreenWidthZoomAndRange) {
  TempDir dir("readout-samples");
  const Wave wave(4000);
  {
    std::ofstream csv(dir / "wave.csv", std::ios::binary);
    csv.precision(17);
    csv << "x,y\n";
    for (std::size_t i = 0; i < wave.x.size(); ++i) csv << wave.x[i] << "," << wave.y[i] << "\n";
  }
  const std::vector<double> wideX{0, 1, 2, 3, 4, 5, 6};
  const std::vector<double> wideY{3e-7, 1.23456789e-4, 2e-8, 1e10, 0.5, 1.9e-5, -1e10};
  {
    std::ofstream csv(dir / "wide.csv", std::ios::binary);
    csv.precision(17);
    csv << "x,y\n";
    for (std::size_t i = 0; i < wideX.size(); ++i) csv << wideX[i] << "," << wideY[i] << "\n";
  }
  std::ostringstream s;
  auto markers = [&](const char* plot) {
    for (std::size_t m = 0; m < std::size(kMarkers); ++m)
      s << "add-marker " << plot << " m" << m << " \"y : Cartesian\" " << kMarkers[m] << "\n";
  };
  // The same markers at three screen widths, full view; then added while zoomed in 1000 times
  // (only 1200.3 inside the view), read there and after zooming out.
  for (const int width : {100, 1920, 100000}) {
    s << "screen-width " << width << "\ncreate P\ninit P 1 800 400\n"
      << "add-trace P 1 1 real Continuous csv wave.csv x y\nrefresh P\nrender P w.png\n";
    markers("P");
    s << "echo case full " << width << "\ndump P\n";
    s << "add-xmarker P " << kXMarker << "\necho case tags " << width << "\ntags P\n";
    s << "zoom P 0.3 0.3003 0 1\nclear-markers P\nrender P z.png\n";
    markers("P");
    s << "render P z.png\necho case zoomed " << width << "\ndump P\n";
    s << "zoom P 0 1 0 1\nrender P w.png\necho case unzoomed " << width << "\ndump P\n"
      << "destroy P\n";
  }
  s << "screen-width 1920\ncreate W\ninit W 1 800 400\n"
    << "add-trace W 1 1 real Continuous csv wide.csv x y\nrefresh W\nrender W wide.png\n";
  const char* wideAt[] = {"0", "2", "2.5", "5", "0.25"};
  for (std::size_t m = 0; m < std::size(wideAt); ++m)
    s << "add-marker W m" << m << " \"y : Cartesian\" " << wideAt[m] << "\n";
  s << "echo case wide\ndump W\n";
  std::ofstream(dir / "s.scn", std::ios::binary) << s.str();
  const fs::path out = dir / "out";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", out.string(), (dir / "s.scn").string()});
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const Readouts got = ParseDumps(r.out);
  for (const int width : {100, 1920, 100000}) {
    for (const char* view : {"full", "zoomed", "unzoomed"}) {
      for (std::size_t m = 0; m < std::size(kMarkers); ++m) {
        const std::string key =
            std::string(view) + " " + std::to_string(width) + " m" + std::to_string(m) + " Y1";
        ExpectRelative(got, key, Interp(wave.x, wave.y, std::stod(kMarkers[m])));
      }
    }
  }
  // The x-marker's tag, in the plot's four decimals.
  char tag[64];
  std::snprintf(tag, sizeof tag, "%.4f", Interp(wave.x, wave.y, std::stod(kXMarker)));
  for (const int width : {100, 1920, 100000})
    EXPECT_EQ(TagText(r.out, "tags " + std::to_string(width)), tag) << width;
  for (std::size_t m = 0; m < std::size(wideAt); ++m)
    ExpectRelative(got, "wide m" + std::to_string(m) + " Y1",
                   Interp(wideX, wideY, std::stod(wideAt[m])));
}

// Complex samples every 10 MHz; markers between samples and on them, on a chart of more than
// 2,000 samples.
TEST(ReadoutFromSamples, MarkersBetweenSamplesOnPolarRadiationAndSmithChartsInterpolate) {
  TempDir dir("readout-polar");
  constexpr int kSamples = 2500;
  std::vector<double> f, re, im, theta, gain;
  for (int i = 0; i < kSamples; ++i) {
    f.push_back(1e9 + 1e7 * i);
    const double a = 0.004 * i;
    re.push_back(0.8 * std::cos(3 * a) * std::exp(-0.1 * a));
    im.push_back(0.6 * std::sin(5 * a) + 0.05);
    theta.push_back(-std::numbers::pi + 2 * std::numbers::pi * i / (kSamples - 1));
    gain.push_back(-3 + 5 * std::cos(2 * theta.back()) + 0.001 * i);
  }
  {
    std::ofstream csv(dir / "c.csv", std::ios::binary);
    csv.precision(17);
    csv << "f,re,im,theta,gain\n";
    for (int i = 0; i < kSamples; ++i)
      csv << f[i] << "," << re[i] << "," << im[i] << "," << theta[i] << "," << gain[i] << "\n";
  }
  const double sweeps[] = {1.005e9, 1.5e9, 2.3456e9, 1e9 + 1e7 * 2222};
  const double angles[] = {-3.0001, 0.5, 1.23456, theta[1777]};
  std::ostringstream s;
  for (const int type : {2, 4}) {
    s << "create P\ninit P " << type << " 500 500\n"
      << "add-trace P 1 1 complex Continuous csv c.csv f re im\nrefresh P\nrender P p.png\n";
    for (std::size_t m = 0; m < std::size(sweeps); ++m) {
      char value[64];
      std::snprintf(value, sizeof value, "%.17g", sweeps[m]);
      s << "add-marker P m" << m << " \"Trace 1 : Polar\" " << value << "\n";
    }
    s << "echo case type " << type << "\ndump P\ndestroy P\n";
  }
  s << "create A\ninit A 3 500 500\n"
    << "add-trace A 1 1 complex Continuous csv c.csv theta gain theta\nrefresh A\n"
    << "render A a.png\n";
  for (std::size_t m = 0; m < std::size(angles); ++m) {
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", angles[m]);
    s << "add-marker A m" << m << " \"Trace 1 : Polar\" " << value << "\n";
  }
  s << "echo case type 3\ndump A\n";
  std::ofstream(dir / "s.scn", std::ios::binary) << s.str();
  const fs::path out = dir / "out";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", out.string(), (dir / "s.scn").string()});
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const Readouts got = ParseDumps(r.out);
  constexpr double kDegrees = 180.0 / std::numbers::pi;
  for (const int type : {2, 4}) {
    for (std::size_t m = 0; m < std::size(sweeps); ++m) {
      const double a = Interp(f, re, sweeps[m]), b = Interp(f, im, sweeps[m]);
      double angle = std::atan2(b, a) * kDegrees;
      if (type == 2 && angle < 0) angle += 360.0;
      const std::string key = "type " + std::to_string(type) + " m" + std::to_string(m);
      ExpectRelative(got, key + " Ang", angle);
      ExpectRelative(got, key + " Mag", std::hypot(a, b));
    }
  }
  for (std::size_t m = 0; m < std::size(angles); ++m) {
    const std::string key = "type 3 m" + std::to_string(m);
    ExpectRelative(got, key + " Ang", Interp(theta, theta, angles[m]) * kDegrees);
    ExpectRelative(got, key + " Mag", Interp(theta, gain, angles[m]));
  }
}

}  // namespace
