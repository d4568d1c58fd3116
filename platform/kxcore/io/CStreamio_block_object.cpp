#include "kxcore/io/CStreamio_block_object.h"

#include "kxcore/io/CAbstract_istream.h"
#include "kxcore/io/CAbstract_ostream.h"
#include "kxcore/io/CBlock.h"

namespace io {
namespace {
// Turns scripting on for the duration of one exchange, through the virtual setter.
class ScriptingScope {
 public:
  explicit ScriptingScope(const CStreamio_block_object& o)
      : m_obj(const_cast<CStreamio_block_object&>(o)), m_old(o.IsInScripting()) {
    m_obj.SetIsInScripting(true);
  }
  ~ScriptingScope() { m_obj.SetIsInScripting(m_old); }

 private:
  CStreamio_block_object& m_obj;
  bool m_old;
};
}  // namespace

ReadError CStreamio_block_object::Read(const CBlock& block) {
  CBlock copy(block);
  return DoDataExchange(copy, true);
}

bool CStreamio_block_object::Write(CBlock& block) const {
  // Writing changes nothing of the object but what RecordError keeps, which is mutable.
  return const_cast<CStreamio_block_object*>(this)->DoDataExchange(block, false) == kReadOK;
}

ReadError CStreamio_block_object::read(CAbstract_istream& is) {
  CBlock block(GetItemName());
  is >> block;
  if (is.fail()) return kReadFailed;
  return Read(block);
}

bool CStreamio_block_object::write(CAbstract_ostream& os) const {
  CBlock block(GetItemName());
  bool ok = Write(block);
  os << block;
  return ok && !os.fail();
}

ReadError CStreamio_block_object::SetScriptArgBlock(const CBlock& block) {
  ScriptingScope scope(*this);
  return Read(block);
}

bool CStreamio_block_object::GetScriptArgBlock(CBlock& block) const {
  ScriptingScope scope(*this);
  return Write(block);
}

}  // namespace io
