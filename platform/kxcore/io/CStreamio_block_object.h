#pragma once
// An object that saves itself into, and restores itself from, a block. A derived class
// implements GetItemName and DoDataExchange; Read, Write and the script-argument forms run
// DoDataExchange with the right reading flag. The last result an exchange records with
// RecordError stays on the object.
#include "kxcore/io/CStreamio_item_object.h"
#include "kxcore/io/ReadError.h"

namespace io {

class CBlock;
class CAbstract_istream;
class CAbstract_ostream;

class CStreamio_block_object : public CStreamio_item_object {
 public:
  // Exchange of the object's fields with the block (reading true restores, false saves).
  virtual ReadError DoDataExchange(CBlock& block, bool reading) = 0;

  // DoDataExchange with reading true on (a copy of) the block.
  virtual ReadError Read(const CBlock& block);
  // DoDataExchange with reading false; true when it answered 0.
  virtual bool Write(CBlock& block) const;

  // A whole object through a token stream: a block named by GetItemName holding what Write
  // puts there. read answers the exchange's result, -1 when the stream gives no block.
  virtual ReadError read(CAbstract_istream& is);
  virtual bool write(CAbstract_ostream& os) const;

  // Exchange with a script command's argument block: the same with IsInScripting true for the
  // duration of the call.
  virtual ReadError SetScriptArgBlock(const CBlock& block);
  virtual bool GetScriptArgBlock(CBlock& block) const;
  virtual void SetIsInScripting(bool scripting) { m_inScripting = scripting; }
  bool IsInScripting() const { return m_inScripting; }

  void RecordError(ReadError e) const { m_recorded = e; }
  ReadError GetRecordedError() const { return m_recorded; }

 protected:
  CStreamio_block_object() = default;
  CStreamio_block_object(const CStreamio_block_object&) = default;
  CStreamio_block_object& operator=(const CStreamio_block_object&) = default;

 private:
  mutable bool m_inScripting = false;
  mutable ReadError m_recorded = kReadOK;
};

}  // namespace io
