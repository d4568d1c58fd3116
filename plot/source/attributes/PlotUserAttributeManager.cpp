/*
 * Keeps a single store of user defaults, created on first use, and finds entries in it by class
 * and index. Creating the store does not fill it: a loader must be installed with SetLoader, and
 * LoadAll then hands it the manager.
 */
#include "attributes/PlotUserAttributeManager.h"

#include <memory>

namespace {

std::unique_ptr<PlotUserAttributeManager>& Holder() {
  static std::unique_ptr<PlotUserAttributeManager> holder;
  return holder;
}

PlotUserAttributeManager::Loader& InstalledLoader() {
  // Kept outside the manager, so the loader survives ResetForTests and can fill the next instance.
  static PlotUserAttributeManager::Loader loader = nullptr;
  return loader;
}

}  // namespace

PlotUserAttributeManager& PlotUserAttributeManager::Instance() {
  std::unique_ptr<PlotUserAttributeManager>& holder = Holder();
  // The constructor is private, so std::make_unique could not call it.
  if (!holder) holder.reset(new PlotUserAttributeManager());
  return *holder;
}

void PlotUserAttributeManager::ResetForTests() { Holder().reset(); }

PlotUserAttributeManager::PlotUserAttributeManager() = default;
PlotUserAttributeManager::~PlotUserAttributeManager() = default;

void PlotUserAttributeManager::SetLoader(Loader loader) { InstalledLoader() = loader; }

void PlotUserAttributeManager::LoadAll() {
  if (Loader loader = InstalledLoader()) loader(*this);
}

const IPlotAttribute* PlotUserAttributeManager::FindUserAttrib(const std::type_info& type,
                                                               long index) const {
  if (index != id::invalidID) {
    // With 15 styles, index 17 finds style 2, while -17 becomes -2. The count test also keeps the
    // remainder from dividing by zero.
    if (const int count = GetDefaultCount(type); count > 0) index %= count;
  }
  return FindAttrib(type, index);
}

int PlotUserAttributeManager::GetDefaultCount(const std::type_info& type) const {
  auto it = m_defaultCounts.find(std::type_index(type));
  return it == m_defaultCounts.end() ? 0 : it->second;
}

void PlotUserAttributeManager::RegisterDefaultCount(const std::type_info& type, int count) {
  m_defaultCounts.emplace(std::type_index(type), count);
}
