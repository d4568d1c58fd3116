#pragma once
// Where blocks are read from.
namespace io {

class CBlock;

class CAbstract_istream {
 public:
  virtual ~CAbstract_istream() = default;
  // Reads the next block into `block`; on failure the block keeps what it held and fail()
  // turns true.
  virtual CAbstract_istream& operator>>(CBlock& block) = 0;
  virtual bool fail() const = 0;
  virtual bool bad() const { return fail(); }
  bool good() const { return !fail(); }
};

}  // namespace io
