#pragma once
// Ids counting up from a first id (id::initialID unless told otherwise). The next id to hand
// out is saved with WriteNextUniqueID, as the long item "NextUniqueID" directly in the given
// block, and restored with ResetNextUniqueID, so that a reloaded plot continues its numbering.
#include "kxcore/io/ReadError.h"
#include "kxcore/names/IIDServer.h"

namespace io {
class CBlock;
}

class VelmarIDServer : public IIDServer {
 public:
  VelmarIDServer();
  explicit VelmarIDServer(long firstID);
  ~VelmarIDServer() override;

  long GetNewID() override;
  long PeekNextID() const { return m_nextID; }  // the id GetNewID will hand out

  // An id that came from elsewhere (a file): it is never handed out from now on.
  void ReserveID(long id);

  // The id to hand out next, where a reader found the saved one unusable; never one already
  // handed out.
  void SetNextID(long next);

  void WriteNextUniqueID(io::CBlock& block) const;
  // Reads the saved next id: 0 when taken; 2 when the block has none; 1 when the saved value is
  // unusable (not an integer, or below the first id). The next id never goes back below one
  // already handed out by this server, so no id is handed out twice.
  io::ReadError ResetNextUniqueID(const io::CBlock& block);

  static const wchar_t* const kNextIDKey;

 private:
  long m_firstID;
  long m_nextID;
  long m_highWater;  // one past the highest id handed out
};
