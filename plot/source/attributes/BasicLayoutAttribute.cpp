/*
 * Holds one layout rectangle, clones it, and saves or restores it under "LayoutRect".
 */
#include "plot/BasicLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "win32/WinRect.h"

// One unit each way, so a new attribute already passes IsValid.
BasicLayoutAttribute::BasicLayoutAttribute() : m_layoutRect{0, 0, 1, 1} {}

BasicLayoutAttribute::~BasicLayoutAttribute() = default;

void BasicLayoutAttribute::SetLayoutRect(const RECT& rect) { m_layoutRect = rect; }

BasicLayoutAttribute* BasicLayoutAttribute::CloneAttribute() const {
  auto* clone = new BasicLayoutAttribute;
  clone->SetLayoutRect(m_layoutRect);
  return clone;
}

// Empty means right <= left or bottom <= top: {5, 0, 5, 10} is not valid.
bool BasicLayoutAttribute::IsValid() const { return !IsRectEmpty(&m_layoutRect); }

io::ReadError BasicLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeRect(block, reading, L"LayoutRect", m_layoutRect);
  return err;
}
