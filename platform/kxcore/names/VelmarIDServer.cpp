/*
 * Counts ids upward with two marks: the next id to return, and a high-water floor. GetNewID and
 * ReserveID raise both, while SetNextID and a reload may lower the next id, but not below the
 * floor.
 */
#include "kxcore/names/VelmarIDServer.h"

#include <algorithm>
#include <climits>

#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"

IIDServer::~IIDServer() = default;

const wchar_t* const VelmarIDServer::kNextIDKey = L"NextUniqueID";

VelmarIDServer::VelmarIDServer() : VelmarIDServer(id::initialID) {}

VelmarIDServer::VelmarIDServer(long firstID)
    : m_firstID(firstID), m_nextID(firstID), m_highWater(firstID) {}

VelmarIDServer::~VelmarIDServer() = default;

long VelmarIDServer::GetNewID() {
  long id = m_nextID;
  if (m_nextID < LONG_MAX) ++m_nextID;
  m_highWater = std::max(m_highWater, m_nextID);
  return id;
}

void VelmarIDServer::ReserveID(long id) {
  // With 5 as next id, reserving 3 changes nothing; reserving 7 makes the next id 8, and 5 and 6
  // are skipped.
  if (id < m_nextID) return;
  m_nextID = id < LONG_MAX ? id + 1 : LONG_MAX;
  m_highWater = std::max(m_highWater, m_nextID);
}

void VelmarIDServer::SetNextID(long next) { m_nextID = std::max(next, m_highWater); }

void VelmarIDServer::WriteNextUniqueID(io::CBlock& block) const {
  block.AddValue(kNextIDKey, io::CBlock_value(m_nextID));
}

io::ReadError VelmarIDServer::ResetNextUniqueID(const io::CBlock& block) {
  const io::CBlock_named_value* item = block.FindValue(kNextIDKey);
  if (item == nullptr) {
    block.ResetFound();
    return io::kReadNotFound;
  }
  long next = 0;
  if (!item->GetValue(next) || next < m_firstID) return io::kReadNotTaken;
  // With the floor at 12, a saved 9 gives 12 and still counts as taken.
  m_nextID = std::max(next, m_highWater);
  return io::kReadOK;
}
