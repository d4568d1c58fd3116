/*
 * Keeps argument texts in a vector that grows on demand, so arguments may be set in any order.
 */
#include "kxcore/message/ArgumentManager.h"

ArgumentManager::~ArgumentManager() = default;

void ArgumentManager::AddArg(int index, const AString& text) {
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (m_args.size() <= i) m_args.resize(i + 1);
  m_args[i] = text;
}

AString ArgumentManager::GetArg(std::size_t index) const {
  return index < m_args.size() ? m_args[index] : AString();
}
