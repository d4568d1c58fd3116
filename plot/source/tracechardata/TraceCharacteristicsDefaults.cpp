/*
 * Carries a function's saved arguments and range between property lists and registry strings.
 * Writing stores each row's value text under its property name; reading looks up the same names
 * and resets the rows it finds. The range has no format of its own: TraceCharacteristicsUtils
 * turns it into rows before writing and back after reading. Without a desktop, reads find nothing
 * and writes do nothing.
 */
#include "tracechardata/TraceCharacteristicsDefaults.h"

#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/registry/RegistryAccess.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

namespace {
constexpr RegKeyTree kDefaultsTree = 0;

// The kinds whose value text reads back as it was written: arguments and range rows.
bool IsStoredKind(int kind) {
  return kind == kTextPropKind || kind == kMenuPropKind || kind == kValuePropKind;
}
}  // namespace

TraceCharacteristicsDefaults::TraceCharacteristicsDefaults(const AString& functionName,
                                                           TraceCharacteristicsMgr* mgr)
    : m_functionName(functionName), m_pMgr(mgr) {}

AString TraceCharacteristicsDefaults::KeyPath() const {
  return AString(kKeyPrefix) + m_functionName;
}

void TraceCharacteristicsDefaults::WriteProperty(const Property& prop) const {
  if (IDesktop* desktop = GetGlobalIDesktop())
    desktop->GetRegistryAccess().WriteRegistryString(kDefaultsTree, KeyPath(), prop.PropertyName(),
                                                     prop.GetValueText());
}

bool TraceCharacteristicsDefaults::ReadProperty(const AString& name, AString& value) const {
  IDesktop* desktop = GetGlobalIDesktop();
  if (!desktop) return false;
  // A marker text stands for a missing value, so that an empty stored text still counts as found.
  value =
      desktop->GetRegistryAccess().GetRegistryString(kDefaultsTree, KeyPath(), name, kAbsentValue);
  return !value.EqualsNoCase(kAbsentValue);
}

bool TraceCharacteristicsDefaults::ReadProperties(PropList& list) const {
  bool found = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Property& prop = list[i];
    AString value;
    // A row without a stored value keeps the one the list came with.
    if (!ReadProperty(prop.PropertyName(), value)) continue;
    KX_ASSERT(IsStoredKind(prop.GetKind()) && "A stored default is a text, a menu or a value");
    prop.Reset(prop.PropertyName(), value);
    found = true;
  }
  return found;
}

bool TraceCharacteristicsDefaults::ReadArgumentDefaults(PropList& args) const {
  return ReadProperties(args);
}

bool TraceCharacteristicsDefaults::ReadRangeDefaults(
    TraceCharacteristicsRangeParameters& range) const {
  if (!m_pMgr) return false;
  // The names to look up come from the rows of a range made up for this purpose. If only some of
  // them are stored, the others reach ApplyRangeProps with the made-up range's own values.
  PropList list(1);
  TraceCharacteristicsUtils::AddRangeProps(list, TraceCharacteristicsRangeParameters(1, L"0", L"1"),
                                           *m_pMgr, true);
  if (!ReadProperties(list)) return false;
  TraceCharacteristicsUtils::ApplyRangeProps(range, list, *m_pMgr);
  return true;
}

bool TraceCharacteristicsDefaults::WriteDefaults(
    const PropList& args, const TraceCharacteristicsRangeParameters& range) const {
  for (std::size_t i = 0; i < args.size(); ++i) WriteProperty(args[i]);
  // Building the range rows needs the manager; without one only the arguments are written.
  if (m_pMgr) {
    PropList list(1);
    TraceCharacteristicsUtils::AddRangeProps(list, range, *m_pMgr, false);
    for (std::size_t i = 0; i < list.size(); ++i) WriteProperty(list[i]);
  }
  return true;
}
