// Fuzz target of the saved-plot reader: the bytes are a plot's saved file, which the host loads
// as its `load` verb does (block text, then the report and the plot's blocks), paints it, saves
// again and lists its properties as the property window does. Whatever the input, the load must not
// crash or hang: it refuses the file with the line that is wrong, or gives a plot that saves
// (repairing what cannot stand, with a message) and paints. The plot type is the one the file
// saved, else a rectangular plot.
//
// Built two ways: with libFuzzer (scripts/fuzz saved-plot), and in the test build with the
// small driver below (SAVED_PLOT_FUZZ_DRIVER), which mutates the seeds with a fixed random
// sequence for a fixed number of inputs; the test fuzz.saved_plot runs it in CI.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"

namespace {

struct Harness {
  Harness() : folder(MakeFolder()) {
    RegistryStore::SetMemoryOnly(true);
    std::string error;
    if (!host.Load(buildpaths::ModulePath(), error)) {
      std::cerr << "saved-plot fuzz: " << error << "\n";
      std::abort();
    }
  }
  static std::string MakeFolder() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("saved-plot-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  ~Harness() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
  PlotHost host;
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

// The plot type the file saved ("PlotType" of its "DispType" block), else 1. A Smith chart that
// holds contour settings was made as a Smith contour plot (type 8), as its host's project says.
int SavedPlotType(const std::string& text) {
  static const std::regex saved(R"re("PlotType"\s+i32\s+(\d{1,4})\b)re");
  std::smatch match;
  if (!std::regex_search(text, match, saved)) return 1;
  const int type = std::stoi(match[1].str());
  if (type == 4 && text.find("\"ContourAttribute\"") != std::string::npos) return 8;
  return type <= 1000 ? type : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness& harness = TheHarness();
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(harness.folder + "/in.blk", std::ios::binary | std::ios::trunc);
    file << text;
  }
  std::ostringstream out, err;
  ScenarioRunner runner(harness.host, harness.folder, out, err);
  const std::string scenario = "load P " + std::to_string(SavedPlotType(text)) +
                               " 400 300 in.blk\nrender P out.png\nsave P out.blk report\nprops P\n"
                               "destroy P\n";
  const bool ran = runner.RunText("fuzz", scenario);
  if (harness.host.Find("P")) harness.host.Destroy("P");
  if (ran) return 0;
  // A refusal of the load names the line of the file that is wrong; a plot that loaded saves
  // and lists its properties. (That a seed comes back whole is the example's own check.)
  const std::string errors = err.str();
  if (errors.rfind("fuzz:1: error: ", 0) == 0) {
    static const std::regex refusal(R"re('in\.blk' is no saved plot: line \d+: .+)re");
    if (!std::regex_search(errors, refusal)) {
      std::cerr << "a refusal without its line: " << errors;
      std::abort();
    }
  }
  return 0;
}

#ifdef SAVED_PLOT_FUZZ_DRIVER

namespace {

// A small deterministic mutator: each input is a seed with a few changes, mostly to the values
// a damaged file carries (numbers, counts, texts), sometimes to its structure.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : m_state(seed) {}

  std::string Mutate(std::string text) {
    const int changes = 1 + static_cast<int>(Next() % 3);
    for (int i = 0; i < changes && !text.empty(); ++i) {
      switch (Next() % 6) {
        case 0:
        case 1:
          ReplaceNamedNumber(text);
          break;
        case 2:
          ReplaceNumber(text);
          break;
        case 3:
          text[Next() % text.size()] = static_cast<char>(Next() % 128);
          break;
        case 4: {
          const std::size_t at = Next() % text.size();
          text.erase(at, 1 + Next() % 16);
          break;
        }
        default: {
          const std::size_t from = LineStart(text, Next() % text.size());
          const std::size_t to = text.find('\n', from);
          const std::string line = text.substr(from, to == std::string::npos ? to : to - from + 1);
          text.insert(LineStart(text, Next() % text.size()), line);
          break;
        }
      }
    }
    return text;
  }

 private:
  std::uint64_t Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
  }
  static std::size_t LineStart(const std::string& text, std::size_t at) {
    const std::size_t nl = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return nl == std::string::npos ? 0 : nl + 1;
  }
  static constexpr const char* kHostile[] = {"-1",   "0",    "-2147483648", "4294967296", "nan",
                                             "-nan", "inf",  "-inf",        "1e308",      "-5",
                                             "2",    "1e-9", "99999999999", "2147483647"};

  // The value of a named number (`"Key" i32 36`, a setting's key) becomes one a damaged file
  // may hold, in an item wide enough for it: the readers' ranges are what is tried.
  void ReplaceNamedNumber(std::string& text) {
    static const std::regex named(R"re("[^"\n]+" (i32|i64|u32|u64|f32|f64) (\S+))re");
    std::vector<std::pair<std::size_t, std::size_t>> values;  // where the item type starts, length
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
      values.emplace_back(it->position(1), it->length(1) + 1 + it->length(2));
    if (values.empty()) return;
    const auto [at, length] = values[Next() % values.size()];
    const std::string value = kHostile[Next() % std::size(kHostile)];
    const bool real = value.find_first_of("ne") != std::string::npos;  // nan, inf, 1e...
    text.replace(at, length, (real ? "f64 " : "i64 ") + value);
  }

  // A number of the text becomes a value that a damaged file may hold.
  void ReplaceNumber(std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool digit = text[i] >= '0' && text[i] <= '9';
      const bool after = i > 0 && ((text[i - 1] >= '0' && text[i - 1] <= '9') ||
                                   text[i - 1] == '.' || text[i - 1] == '-');
      if (digit && !after) starts.push_back(i);
    }
    if (starts.empty()) return;
    std::size_t at = starts[Next() % starts.size()];
    if (at > 0 && text[at - 1] == '-') --at;
    std::size_t end = at + 1;
    while (end < text.size() &&
           std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos)
      ++end;
    text.replace(at, end - at, kHostile[Next() % std::size(kHostile)]);
  }

  std::uint64_t m_state;
};

}  // namespace

// saved_plot_fuzz RUNS SEED...: each seed as it stands, then RUNS mutated inputs.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: saved_plot_fuzz RUNS SEED...\n";
    return 2;
  }
  const long runs = std::strtol(argv[1], nullptr, 10);
  std::vector<std::string> seeds;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || text.str().empty()) {
      std::cerr << "cannot read the seed " << argv[i] << "\n";
      return 2;
    }
    seeds.push_back(text.str());
  }
  const auto run = [](const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  };
  for (const std::string& seed : seeds) run(seed);
  Mutator mutator(0x9E3779B97F4A7C15ull);
  for (long i = 0; i < runs; ++i)
    run(mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]));
  std::cout << "saved-plot fuzz: " << seeds.size() << " seed(s) and " << runs
            << " mutated input(s), no crash\n";
  return 0;
}

#endif
