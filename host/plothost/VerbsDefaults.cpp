// Verbs of the stored plot defaults: the registry root, and values written as the desktop's
// options would write them; and the remembered positions of the module's dialogs.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "ScenarioRunner.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/DialogPositionRegistry.h"
#include "plot/IPlotFactory.h"

namespace {
// Where the module keeps its plot defaults below the registry root.
constexpr const char* kPlotDefaultsKey = "Report2D\\VelPlot";

// Why the registry could not store a value: the file and the system's reason.
std::string StoreFailure(const std::string& key, const std::string& name) {
  const std::string& why = RegistryStore::LastError();
  return "the registry could not store " + key + " " + name + (why.empty() ? "" : ": " + why);
}
}  // namespace

void ScenarioRunner::AddDefaultsVerbs() {
  Add("registry-root", 1, 1, "registry-root TEXT", &ScenarioRunner::RegistryRoot);
  Add("default-int", 3, 3, "default-int KEY NAME VALUE", &ScenarioRunner::DefaultInt);
  Add("default-text", 3, 3, "default-text KEY NAME TEXT", &ScenarioRunner::DefaultText);
  Add("dialog-position", 1, 5, "dialog-position ID [LEFT TOP RIGHT BOTTOM]",
      &ScenarioRunner::DialogPosition);
}

// Writes a dialog's rectangle as the dialog does when it closes, or reads it back as it does
// when it opens.
void ScenarioRunner::DialogPosition(const Args& a) {
  if (a.size() != 1 && a.size() != 5)
    throw Error("dialog-position takes an ID alone (read) or with LEFT TOP RIGHT BOTTOM (write)");
  const int id = ToInt(a[0], "ID", 0, std::numeric_limits<int>::max());
  RECT rect{};
  if (a.size() == 5) {
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    rect = RECT{ToInt(a[1], "LEFT", min, max), ToInt(a[2], "TOP", min, max),
                ToInt(a[3], "RIGHT", min, max), ToInt(a[4], "BOTTOM", min, max)};
    DialogPositionRegistry::WriteDialogPosition(rect, id);
    m_out << "dialog-position " << id << ": written\n";
    return;
  }
  const bool read = DialogPositionRegistry::ReadDialogPosition(rect, id);
  m_out << "dialog-position " << id << ": " << (read ? "stored" : "not stored") << " (" << rect.left
        << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")\n";
}

void ScenarioRunner::RegistryRoot(const Args& a) {
  // Every key the module writes lies below the root: a root with a key name the registry
  // cannot hold would leave each of them unwritten.
  std::size_t start = 0;
  while (start <= a[0].size()) {
    const std::size_t end = std::min(a[0].find('\\', start), a[0].size());
    if (end - start > RegistryStore::kMaxPartBytes)
      throw Error(
          "TEXT must be key names of at most " + std::to_string(RegistryStore::kMaxPartBytes) +
          " bytes each, separated by backslashes; one here has " + std::to_string(end - start));
    start = end + 1;
  }
  m_host.Factory().SetRegistryRoot(AString::FromUtf8(a[0]));
  m_registryRoot = a[0];
  m_out << "registry-root: " << a[0] << "\n";
}

std::string ScenarioRunner::DefaultsKey(const std::string& key) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = key.find('\\', start);
    const std::string part = key.substr(start, end == std::string::npos ? end : end - start);
    if (part.empty() || part == "..")
      throw Error("KEY '" + key +
                  "' must be key names separated by single backslashes (no empty part, no '..')");
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::string(kPlotDefaultsKey) + "\\" + key;
}

// The host plays the desktop writing its registry: through RegistryAccess below the root it
// gave the module. A plot sees the values when it is created (its attribute manager reloads
// the user defaults then).
void ScenarioRunner::DefaultInt(const Args& a) {
  const std::string key = DefaultsKey(a[0]);
  if (a[1].empty()) throw Error("NAME must not be empty");
  // Decimal (32-bit signed) or 0x and up to eight hex digits, as colours 0x00BBGGRR are written.
  const std::string& text = a[2];
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  std::int64_t value = 0;
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (ec != std::errc() || end != last || (hex && (text.size() > 10 || value < 0)) ||
      (!hex && (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())))
    throw Error("VALUE must be a 32-bit whole number or 0x and up to 8 hex digits, not '" + text +
                "'");
  const auto bits = static_cast<std::uint32_t>(value);
  RegistryAccess registry(AString::FromUtf8(m_registryRoot));
  if (!registry.WriteRegistryInt(0, AString::FromUtf8(key), AString::FromUtf8(a[1]),
                                 static_cast<std::int32_t>(bits)))
    throw Error(StoreFailure(a[0], a[1]));
  m_out << "default-int " << a[0] << " " << a[1] << " = " << static_cast<std::int32_t>(bits) << " ("
        << Hex(bits) << ")\n";
}

void ScenarioRunner::DefaultText(const Args& a) {
  const std::string key = DefaultsKey(a[0]);
  if (a[1].empty()) throw Error("NAME must not be empty");
  RegistryAccess registry(AString::FromUtf8(m_registryRoot));
  if (!registry.WriteRegistryString(0, AString::FromUtf8(key), AString::FromUtf8(a[1]),
                                    AString::FromUtf8(a[2])))
    throw Error(StoreFailure(a[0], a[1]));
  m_out << "default-text " << a[0] << " " << a[1] << " = \"" << a[2] << "\"\n";
}
