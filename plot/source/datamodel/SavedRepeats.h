#pragma once
// The blocks of one saved list read so far, to tell a block that repeats one of them whole: a
// damaged file's copy, which names the same object again and holds nothing the first did not.
// The reader drops it, and message 45181 says so once, naming the key of its id, the id read and
// "dropped"; the file saved holds the object once and loads again with no message.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}

class SavedRepeats {
 public:
  // Whether `block` repeats one seen before, said with the message naming `idKey` and the value
  // `holder` (the block, or the one inside it that holds the id) saves under it. A block that
  // repeats none is remembered, and the reader reads it.
  PLOT_API bool Drops(const io::CBlock& block, const io::CBlock& holder, const AString& idKey);

 private:
  std::vector<const io::CBlock*> m_seen;  // the list's own blocks, which outlive the read
};
