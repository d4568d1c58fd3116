#pragma once
// The frame of an exchange kept in a sub-block of its own, written once. Reading looks the
// named sub-block up in the parent and, when it is there, exchanges the fields in it (a copy:
// the parent is not changed); writing exchanges the fields into a new sub-block and appends it
// to the parent. A sub-block missing on reading answers 2 (kReadNotFound) and runs nothing, so
// every field keeps its value and the parent's Found() stays false.
//
//   return io::DoDataExchangeSubBlock(parent, reading, L"Range", [&](io::CBlock& block) {
//     io::CReadError err;
//     err += io::DoDataExchange(block, reading, L"Min", m_min);
//     return err;
//   });
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/CStreamio_block_object.h"

namespace io {

// `fields(CBlock& sub)` exchanges the fields with the sub-block and answers their result.
template <class Fields>
ReadError DoDataExchangeSubBlock(CBlock& parent, bool reading, const AString& name,
                                 Fields&& fields) {
  CBlockPtr sub(name);
  if (reading) {
    parent >> sub;
    if (!parent.Found()) return kReadNotFound;
  }
  ReadError result = fields(*sub);
  if (!reading) parent << sub;
  return result;
}

// The same for an object saved under its own name (GetItemName). The fields' result is also
// recorded on the object (RecordError); a missing sub-block records nothing.
template <class Fields>
ReadError DoDataExchangeSubBlock(CBlock& parent, bool reading, const CStreamio_block_object& object,
                                 Fields&& fields) {
  return DoDataExchangeSubBlock(parent, reading, object.GetItemName(), [&](CBlock& sub) {
    ReadError result = fields(sub);
    object.RecordError(result);
    return result;
  });
}

}  // namespace io
