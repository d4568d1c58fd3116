/*
 * Keeps the id lists of a change record free of duplicates with a linear search before each
 * append, so the first-seen order is preserved.
 */
#include "kxcore/command/VelmarCommandInfo.h"

#include <algorithm>

namespace {
void AddUnique(std::vector<long>& ids, long id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
}  // namespace

VelmarCommandInfo::~VelmarCommandInfo() = default;

void VelmarCommandInfo::MergeInfo(const VelmarCommandInfo& other) {
  if (&other == this) return;
  m_infoType |= other.m_infoType;
  m_infoSubType |= other.m_infoSubType;
  // Merging the ids 3, 5 into 5, 7 gives 5, 7, 3.
  for (long id : other.m_newElements) AddUnique(m_newElements, id);
  for (long id : other.m_deletedElements) AddUnique(m_deletedElements, id);
}

void VelmarCommandInfo::AddNewElement(long id) { AddUnique(m_newElements, id); }
void VelmarCommandInfo::AddDeletedElement(long id) { AddUnique(m_deletedElements, id); }
