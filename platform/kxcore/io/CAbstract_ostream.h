#pragma once
// Where blocks are written to.
namespace io {

class CBlock;

class CAbstract_ostream {
 public:
  virtual ~CAbstract_ostream() = default;
  virtual CAbstract_ostream& operator<<(const CBlock& block) = 0;
  // Some write failed (or the stream never opened).
  virtual bool fail() const = 0;
  virtual bool bad() const { return fail(); }
  bool good() const { return !fail(); }
};

}  // namespace io
