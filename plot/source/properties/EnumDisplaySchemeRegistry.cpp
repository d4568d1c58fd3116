#include "plot/EnumDisplaySchemeRegistry.h"

#include <charconv>
#include <climits>
#include <memory>
#include <set>
#include <string>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock_value.h"
#include "kxface/registry/WinRegistry.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "properties/PlotRegistryRoot.h"

namespace {

constexpr RegKeyTree kSchemeTree = 0;
constexpr const wchar_t* kEnumDisplaySection = L"Report2D\\EnumDisplay";
// The names an entry's settings are kept under in a saved scheme, read, written and named in a
// repair message alike.
constexpr const wchar_t* kStringRepresentationKey = L"stringrep";
constexpr const wchar_t* kLineColorKey = L"linecolor";
constexpr const wchar_t* kLineStyleKey = L"linestyle";
constexpr const wchar_t* kHeightKey = L"rellineht";
constexpr const wchar_t* kBusContributionKey = L"buscontrib";
constexpr DWORD kSubkeyNameBuffer = 260;
constexpr std::size_t kLongestSchemeName = 259;

AString JoinKeyPath(const AString& parent, const AString& child) {
  return AString::Format(L"%s\\%s", parent, child);
}

// The whole text as a decimal int; false for anything else.
bool ParseSchemeValueName(const AString& text, int& value) {
  const std::string utf8 = text.ToUtf8();
  const char* end = utf8.data() + utf8.size();
  const auto [ptr, ec] = std::from_chars(utf8.data(), end, value);
  return !utf8.empty() && ec == std::errc() && ptr == end;
}

// The whole text as a real, read in the C locale whatever the process's; false when the text is
// no number, or a number with more after it.
bool ParseRelativeHeight(const AString& text, double& value) {
  const std::string utf8 = text.ToUtf8();
  const char* end = utf8.data() + utf8.size();
  const auto [ptr, ec] = std::from_chars(utf8.data(), end, value);
  return !utf8.empty() && ec == std::errc() && ptr == end;
}

// Whether the key holds a value of that name as text, or as an integer. The registry reads a
// value of the other kind than asked as missing; told apart by two defaults.
bool HoldsText(RegistryAccess& access, const AString& path, const AString& name) {
  return access.GetRegistryString(kSchemeTree, path, name, L"a") != AString(L"a") ||
         access.GetRegistryString(kSchemeTree, path, name, L"b") != AString(L"b");
}
bool HoldsInt(RegistryAccess& access, const AString& path, const AString& name) {
  return access.GetRegistryInt(kSchemeTree, path, name, 0) ==
         access.GetRegistryInt(kSchemeTree, path, name, 1);
}

// An integer setting of an entry; one saved as text (edited by hand) is no setting the scheme
// can take: the entry's own default stands in, said with message 45181 naming the key.
int ReadEntryInt(RegistryAccess& access, const AString& path, const AString& name, int fallback) {
  if (!HoldsInt(access, path, name) && HoldsText(access, path, name)) {
    PostSavedValueRepaired(
        name, io::CBlock_value(access.GetRegistryString(kSchemeTree, path, name, AString())),
        AString::Format(L"%d", fallback));
    return fallback;
  }
  return access.GetRegistryInt(kSchemeTree, path, name, fallback);
}

// The height, saved as text: text that is no number, or a height saved as an integer, is
// repaired to the entry's default with message 45181 naming the key, never read as 0. A missing
// height is the default.
double ReadEntryHeight(RegistryAccess& access, const AString& path) {
  const double fallback = EnumValueDisplayEntry{}.m_relativeLineHeight;
  const AString taken = SavedValueText(io::CBlock_value(fallback));
  if (HoldsInt(access, path, kHeightKey)) {
    PostSavedValueRepaired(
        kHeightKey, io::CBlock_value(access.GetRegistryInt(kSchemeTree, path, kHeightKey, 0)),
        taken);
    return fallback;
  }
  if (!HoldsText(access, path, kHeightKey)) return fallback;
  const AString text = access.GetRegistryString(kSchemeTree, path, kHeightKey, AString());
  double height = fallback;
  if (ParseRelativeHeight(text, height)) return height;
  PostSavedValueRepaired(kHeightKey, io::CBlock_value(text), taken);
  return fallback;
}

}  // namespace

RegistryAccess& GetEnumDisplayRegistryAccess() {
  static std::unique_ptr<RegistryAccess> access;
  static AString madeFrom;
  const AString& root = GetPlotRegistryRootImpl();
  if (!access || madeFrom != root) {
    access = std::make_unique<RegistryAccess>(root);
    madeFrom = root;
  }
  return *access;
}

AString GetSavedSchemesKeyPath() { return JoinKeyPath(kEnumDisplaySection, L"Schemes"); }

bool IsValidSavedSchemeName(const AString& name) {
  const std::wstring& text = name.str();
  if (text.empty() || text.size() > kLongestSchemeName || text == L"." || text == L"..")
    return false;
  for (const wchar_t c : text) {
    if (c == L'\\' || c == L'/' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

int EnumerateSubkeyNames(RegistryAccess& access, std::list<AString>& names, RegKeyTree tree,
                         const AString& keyPath) {
  const RegistryKey key = access.GetRegistryKey(tree, keyPath, false);
  if (!key) return static_cast<int>(names.size());
  for (DWORD index = 0;; ++index) {
    char name[kSubkeyNameBuffer];
    DWORD length = kSubkeyNameBuffer;
    const LONG result = RegEnumKeyExA(key, index, name, &length);
    if (result == ERROR_NO_MORE_ITEMS) break;
    // A name longer than the buffer cannot be a saved scheme's: passed over.
    if (result != ERROR_SUCCESS) continue;
    names.push_back(AString::FromUtf8(std::string(name, length)));
  }
  return static_cast<int>(names.size());
}

void ReadSavedSchemes(RegistryAccess& access, std::list<SavedEnumDisplayScheme>& out) {
  std::list<AString> schemeNames;
  const AString schemesPath = GetSavedSchemesKeyPath();
  if (EnumerateSubkeyNames(access, schemeNames, kSchemeTree, schemesPath) == 0) return;
  for (const AString& name : schemeNames) {
    if (name.IsEmpty()) continue;
    const AString schemePath = JoinKeyPath(schemesPath, name);
    std::list<AString> valueNames;
    if (EnumerateSubkeyNames(access, valueNames, kSchemeTree, schemePath) == 0) continue;
    SavedEnumDisplayScheme record(name, EnumDisplayScheme(), {});
    for (const AString& valueName : valueNames) {
      int value = 0;
      if (!ParseSchemeValueName(valueName, value)) continue;
      const AString path = JoinKeyPath(schemePath, valueName);
      record.SetStringRepresentation(
          value, access.GetRegistryString(kSchemeTree, path, kStringRepresentationKey, AString()));
      // A value edited by hand may lack a setting: the entry's own default stands in.
      EnumValueDisplayEntry entry;
      entry.m_color = static_cast<COLORREF>(ReadEntryInt(access, path, kLineColorKey, 0));
      entry.m_lineStyle =
          ReadEntryInt(access, path, kLineStyleKey, EnumValueDisplayEntry{}.m_lineStyle);
      entry.m_relativeLineHeight = ReadEntryHeight(access, path);
      entry.m_busContribution = ReadEntryInt(access, path, kBusContributionKey,
                                             EnumValueDisplayEntry{}.m_busContribution);
      EnumDisplayScheme::RepairEntry(entry, {.lineStyle = kLineStyleKey,
                                             .height = kHeightKey,
                                             .busContribution = kBusContributionKey});
      record.GetSchemeForEdit().SetEntry(value, entry);
    }
    out.push_back(record);
  }
}

bool WriteSavedScheme(RegistryAccess& access, const SavedEnumDisplayScheme& record) {
  const AString& name = record.GetName();
  if (!IsValidSavedSchemeName(name)) return false;
  DeleteSavedScheme(access, name);
  // The registry may not hold the keys (a name or a registry root longer than a key name may
  // be, a store that cannot be written): then nothing of the scheme is kept, and the caller
  // says it was not saved.
  const AString schemePath = JoinKeyPath(GetSavedSchemesKeyPath(), name);
  bool written = static_cast<bool>(access.GetRegistryKey(kSchemeTree, schemePath, false));
  const EnumDisplayScheme& scheme = record.GetScheme();
  for (const int value : record.GetEnumValues()) {
    if (!written) break;
    const AString path = JoinKeyPath(schemePath, AString::Format(L"%d", value));
    written =
        static_cast<bool>(access.GetRegistryKey(kSchemeTree, path, false)) &&
        access.WriteRegistryString(kSchemeTree, path, kStringRepresentationKey,
                                   record.GetStringRepresentation(value)) &&
        access.WriteRegistryInt(kSchemeTree, path, kLineColorKey,
                                static_cast<int>(scheme.GetColor(value))) &&
        access.WriteRegistryInt(kSchemeTree, path, kLineStyleKey, scheme.GetLineStyle(value)) &&
        access.WriteRegistryString(kSchemeTree, path, kHeightKey,
                                   AString::Format(L"%lf", scheme.GetRelativeLineHeight(value))) &&
        access.WriteRegistryInt(kSchemeTree, path, kBusContributionKey,
                                scheme.GetBusContribution(value));
  }
  if (!written) DeleteSavedScheme(access, name);
  return written;
}

bool DeleteSavedScheme(RegistryAccess& access, const AString& name) {
  if (!IsValidSavedSchemeName(name)) return false;
  const RegistryKey schemes = access.GetRegistryKey(kSchemeTree, GetSavedSchemesKeyPath(), true);
  if (!schemes) return false;
  return SHDeleteKeyA(schemes, name.ToUtf8().c_str()) == ERROR_SUCCESS;
}

void FindSavedSchemesForEnumType(std::list<SavedEnumDisplayScheme>& out,
                                 const postp::EnumTypeInfo& type) {
  std::set<int> typeValues;
  type.GetEnumValueParams(typeValues);
  std::list<SavedEnumDisplayScheme> saved;
  ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
  for (const SavedEnumDisplayScheme& record : saved) {
    const std::vector<int> values = record.GetEnumValues();
    if (values.size() == typeValues.size() &&
        std::set<int>(values.begin(), values.end()) == typeValues) {
      out.push_back(record);
    }
  }
}
