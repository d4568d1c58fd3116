#pragma once
// Root of the streamable objects.

namespace io {

class CStreamio_object {
 public:
  virtual ~CStreamio_object() = default;

 protected:
  CStreamio_object() = default;
  CStreamio_object(const CStreamio_object&) = default;
  CStreamio_object& operator=(const CStreamio_object&) = default;
};

}  // namespace io
