#include "kxcore/io/CReadError.h"

namespace io {
namespace {
int Rank(ReadError e) {
  switch (e) {
    case kReadOK:
      return 0;
    case kReadNotTaken:
      return 1;
    case kReadNotFound:
      return 2;
    case kReadUnknown:
      return 3;
    case kReadFailed:
      return 5;
    default:
      return 4;  // an unexpected code: keep it visible, below a failure
  }
}
}  // namespace

ReadError CReadError::Combine(ReadError a, ReadError b) { return Rank(b) > Rank(a) ? b : a; }

}  // namespace io
