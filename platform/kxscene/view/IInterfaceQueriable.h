#pragma once
// An object that can be asked for further interfaces by type.
#include <typeinfo>

class IInterfaceQueriable {
 public:
  virtual ~IInterfaceQueriable() = default;
  // The interface of that type, or null when the object has none.
  virtual void* GetInterface(const std::type_info& type) = 0;
};
