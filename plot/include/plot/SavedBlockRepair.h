#pragma once
// What a reader does with a damaged file's block before it reads its values.
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}  // namespace io

// A damaged file's sub-block `read` (a copy of the first sub-block of its name in `parent`)
// missing a value that `expected` (the same sub-block as the reader writes it) holds, where the
// item just before or after the sub-block in `parent` is that value (a line swapped with the
// sub-block's first or last line): the value is added back to `read`, said with 45181 naming
// its key, so that it is not lost in silence. The holder reads no such key.
PLOT_API void TakeBackValuesBeside(const io::CBlock& parent, const io::CBlock& expected,
                                   io::CBlock& read);
