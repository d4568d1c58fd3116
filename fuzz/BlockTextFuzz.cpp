// Fuzz target of the block text reader. Whatever the input, reading must not crash or hang,
// must fail with a line and a message, or else give a block that writes, reads and writes
// again to the very same text. Built by scripts/fuzz, not by CMake.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"

namespace {

// Typed queries of every kind on every value item, so range checks meet hostile values.
void Query(const io::CBlock_item& item) {
  bool b;
  short s;
  int i;
  unsigned u;
  long l;
  unsigned long ul;
  float f;
  double d;
  AString t;
  Value value;
  item.GetValue(value);  // unit codes and texts from the file meet the unit table
  item.GetValue(b);
  item.GetValue(s);
  item.GetValue(i);
  item.GetValue(u);
  item.GetValue(l);
  item.GetValue(ul);
  item.GetValue(f);
  item.GetValue(d);
  item.GetValue(t);
  if (const io::CBlock_named_value* nv = item.AsValue()) {
    COLORREF c;
    nv->GetBlockValue().GetRGB(c);
  }
}

void Walk(const io::CBlock& block, io::CBlock& scratch) {
  static const AString kNames[] = {L"Linear", L"Logarithmic", L"Dock Right"};
  for (const auto& item : block) {
    Query(*item);
    if (const io::CBlock* sub = item->AsBlock()) Walk(*sub, scratch);
    if (const io::CBlock_func* fn = item->AsFunction()) {
      io::CBlock_func copy(*fn);
      long l = 0;
      double d = 0;
      for (std::size_t k = 0; k < copy.Size() + 1; ++k) {
        copy >> l;
        if (!copy.Found()) copy >> d;
        if (!copy.Found()) break;
      }
      for (const auto& arg : *fn) Query(*arg);
    }
    if (item->IsValue()) {
      int v = 0;
      io::DoDataExchangeEnum(const_cast<io::CBlock&>(block), true, item->GetName(), 0, 3, kNames,
                             v);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  io::CBlock block(L"kept");
  io::CBlockText::Error error;
  io::CBlock unnamed;
  if (io::CBlockText::Read(text, unnamed, &error) != io::kReadOK) {
    if (error.line <= 0 || error.message.empty()) std::abort();
    if (!unnamed.GetName().empty() || unnamed.Size() != 0) std::abort();  // caller's block kept
    return 0;
  }
  io::CBlock scratch;
  Walk(unnamed, scratch);
  std::string once = io::CBlockText::Write(unnamed);
  io::CBlock again;
  if (io::CBlockText::Read(once, again, &error) != io::kReadOK) std::abort();
  if (!(again == unnamed)) std::abort();
  if (io::CBlockText::Write(again) != once) std::abort();
  return 0;
}
