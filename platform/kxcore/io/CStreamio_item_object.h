#pragma once
// A streamable object saved under an item name.
#include "kxcore/io/CStreamio_object.h"
#include "kxcore/string/AString.h"

namespace io {

class CStreamio_item_object : public CStreamio_object {
 public:
  // The saved name of the object's block.
  virtual AString GetItemName() const = 0;

 protected:
  CStreamio_item_object() = default;
  CStreamio_item_object(const CStreamio_item_object&) = default;
  CStreamio_item_object& operator=(const CStreamio_item_object&) = default;
};

}  // namespace io
