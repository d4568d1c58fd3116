#pragma once
// What a test compares with the keys a saved block must hold: the names of a block's items in
// the order they were written.
#include <string>
#include <vector>

#include "kxcore/io/CBlock.h"

// The names of the items of `block`, in order.
std::vector<std::wstring> BlockKeys(const io::CBlock& block);
// The sub-block `name` of `parent`; an empty block, and a failed test, when there is none.
io::CBlock SubBlock(const io::CBlock& parent, const wchar_t* name);
// The keys of the sub-block `name` of `parent` (a failed test when there is none).
std::vector<std::wstring> SavedKeys(const io::CBlock& parent, const wchar_t* name);
