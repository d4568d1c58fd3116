// The eye measurement verb: a generated PRBS-7 waveform, a CSV waveform or a generated
// probability grid measured through the module's host entry; the results by name, the mask
// violations and the density grid as a grey PNG.
#include <png.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "CsvColumns.h"
#include "EyeWaveform.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "plot/EyeMeasureForHost.h"

namespace {

using Error = ScenarioRunner::Error;

constexpr double kMaxSamples = 20'000'000;
constexpr int kMaxGridSide = 4000;

double ParseNumber(const std::string& text, const std::string& what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(what + " must be a finite number, not '" + text + "'");
  return value;
}

double ParseInRange(const std::string& text, const std::string& what, double lo, double hi) {
  const double value = ParseNumber(text, what);
  if (value < lo || value > hi) {
    std::ostringstream why;
    why << what << " must lie in [" << lo << ", " << hi << "], not " << text;
    throw Error(why.str());
  }
  return value;
}

double ParsePositive(const std::string& text, const std::string& what) {
  const double value = ParseNumber(text, what);
  if (!(value > 0)) throw Error(what + " must be a positive number, not " + text);
  return value;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// The mask file: "limits LOWER UPPER" and polygon points "X Y" (time from the start of the
// two-unit-interval window, value), one a line; '#' starts a comment.
void ReadMask(const std::string& text, const std::string& file, EyeMeasureForHostInput& in) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = "'" + file + "' line " + std::to_string(number) + ": ";
    if (w[0] == "limits" && w.size() == 3) {
      in.showLimits = true;
      in.lowerLimit = ParseNumber(w[1], where + "LOWER");
      in.upperLimit = ParseNumber(w[2], where + "UPPER");
    } else if (w.size() == 2) {
      in.maskPoints.emplace_back(ParseNumber(w[0], where + "X"), ParseNumber(w[1], where + "Y"));
    } else {
      throw Error(where + "a mask line is 'limits LOWER UPPER' or a point 'X Y'");
    }
  }
  if (in.maskPoints.size() == 1 || in.maskPoints.size() == 2)
    throw Error("'" + file + "': a mask polygon needs at least three points");
}

std::string ReadFile(const std::string& folder, const std::string& file) {
  std::string why;
  const int fd = HostFolder(folder, "the scenario's folder").OpenForReading(file, why);
  if (fd < 0) throw Error(why);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(fd);
  return text;
}

// The grid as an 8-bit grey image: a column per X bin, the lowest row at the bottom, density 1
// white.
std::string GreyPng(const EyeMeasureForHostResult& r) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(r.numXBins));
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw Error("cannot encode the grid image");
  }
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(r.numXBins),
               static_cast<png_uint_32>(r.numYBins), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = r.numYBins - 1; y >= 0; --y) {
    for (int x = 0; x < r.numXBins; ++x) {
      const double v = r.grid[static_cast<std::size_t>(x) * r.numYBins + y];
      row[x] = static_cast<png_byte>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

void ScenarioRunner::AddEyeVerbs() {
  Add("eye-measure", 5, 17,
      "eye-measure gen prbs COUNT SPU NOISE JITTER | csv FILE X Y | pmf gen NX NY  UI "
      "[delay auto|D] [crossing auto|C] [center auto|C] [mask FILE] [grid FILE.png]",
      &ScenarioRunner::EyeMeasure);
}

void ScenarioRunner::EyeMeasure(const Args& a) {
  EyeMeasureForHostInput in;
  std::size_t next = 0;
  std::string usage = "usage: " + m_verbs.at("eye-measure").usage;
  if (a[0] == "gen" && a.size() >= 7 && a[1] == "prbs") {
    const double bits = ParseInRange(a[2], "COUNT", 1, kMaxSamples);
    const double spu = ParseInRange(a[3], "SPU", 1, kMaxSamples);
    const double noise = ParseInRange(a[4], "NOISE", 0, 1);
    const double jitter = ParseInRange(a[5], "JITTER", 0, 0.1);
    if (bits != std::floor(bits) || spu != std::floor(spu))
      throw Error("COUNT and SPU must be whole numbers");
    if (bits * spu > kMaxSamples) throw Error("COUNT x SPU must be at most 20000000 samples");
    in.unitInterval = ParsePositive(a[6], "UI");
    EyeWaveform::GeneratePRBS(static_cast<std::size_t>(bits), static_cast<std::size_t>(spu), noise,
                              jitter, in.unitInterval, in.x, in.y);
    next = 7;
  } else if (a[0] == "csv" && a.size() >= 5) {
    std::string error;
    const int fd = HostFolder(m_scenarioDir, "the scenario's folder").OpenForReading(a[1], error);
    if (fd < 0) throw Error(error);
    CsvColumns csv;
    const bool read = csv.Read(fd, {a[2], a[3]}, error);
    ::close(fd);
    if (!read) throw Error("'" + a[1] + "': " + error);
    in.x = csv.Take(0);
    in.y = csv.Take(1);
    in.unitInterval = ParsePositive(a[4], "UI");
    next = 5;
  } else if (a[0] == "pmf" && a.size() >= 5 && a[1] == "gen") {
    // The grid of add-eye-pmf: NX times 1e-10 apart, NY values from -1 to 1, probability
    // exp(-4 y^2); its times are read in unit intervals of UI.
    const int nx = ToInt(a[2], "NX", 2, kMaxGridSide);
    const int ny = ToInt(a[3], "NY", 2, kMaxGridSide);
    const double ui = ParsePositive(a[4], "UI");
    for (int i = 0; i < nx; ++i) in.x.push_back(i * 1e-10 / ui);
    for (int j = 0; j < ny; ++j) in.y.push_back(-1.0 + 2.0 * j / (ny - 1));
    in.pmf.resize(static_cast<std::size_t>(nx) * ny);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        in.pmf[static_cast<std::size_t>(j) * nx + i] = std::exp(-in.y[j] * in.y[j] * 4.0);
    in.isPMF = true;
    next = 5;
  } else {
    throw Error(usage);
  }

  std::string gridFile;
  for (; next < a.size(); next += 2) {
    const std::string& key = a[next];
    if (next + 1 >= a.size()) throw Error("'" + key + "' needs a value; " + usage);
    const std::string& value = a[next + 1];
    const bool automatic = value == "auto";
    if (key == "delay") {
      in.autoDelay = automatic;
      if (!automatic) in.delay = ParseNumber(value, "the delay");
    } else if (key == "crossing") {
      in.autoCrossing = automatic;
      if (!automatic) in.crossing = ParseNumber(value, "the crossing level");
    } else if (key == "center") {
      in.autoCenter = automatic;
      if (!automatic) in.center = ParseNumber(value, "the eye center");
    } else if (key == "mask") {
      if (in.isPMF) throw Error("a probability eye has no mask check");
      ReadMask(ReadFile(m_scenarioDir, value), value, in);
    } else if (key == "grid") {
      gridFile = value;
    } else {
      throw Error("unknown option '" + key + "'; " + usage);
    }
  }

  EyeMeasureForHostResult result;
  std::string error;
  if (!MeasureEyeForHost(in, result, error)) throw Error("eye-measure: " + error);
  m_out << "eye-measure: " << (result.measured ? "measured" : "not measured") << ", grid "
        << result.numXBins << "x" << result.numYBins << "\n";
  for (const auto& [name, value] : result.results)
    m_out << "  " << name << " " << Number(value) << "\n";
  m_out << "  violations " << result.violations.size() << "\n";
  for (const auto& v : result.violations)
    m_out << "  violation fold " << v.uiIndex << " at " << Number(v.x) << " " << Number(v.y) << " "
          << v.type << "\n";
  if (!gridFile.empty()) {
    if (result.grid.empty()) throw Error("eye-measure: there is no grid to write");
    std::string why;
    if (!HostFolder(m_outDir, "the output folder").Write(gridFile, GreyPng(result), why))
      throw Error(why);
    m_out << "grid " << gridFile << ": " << result.numXBins << "x" << result.numYBins << " grey\n";
  }
}
