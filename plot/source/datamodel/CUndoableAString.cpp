/*
 * Wraps one text so that it can be cloned, assigned and exchanged with a block. The constructors
 * that make a fresh object call ReadUndoableFromStorage; the copy constructor copies the bases and
 * the text instead. Clone and Assign rest on the copy constructor and the assignment operator.
 */
#include "datamodel/CUndoableAString.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CUndoableAString::CUndoableAString() { ReadUndoableFromStorage(); }

CUndoableAString::CUndoableAString(const AString& text) : m_string(text) {
  ReadUndoableFromStorage();
}

CUndoableAString::CUndoableAString(const CUndoableAString& other)
    : MUndoableObject(other), io::CStreamio_block_object(other), m_string(other.m_string) {}

CUndoableAString& CUndoableAString::operator=(const CUndoableAString& other) {
  if (this != &other) {
    MUndoableObject::operator=(other);
    io::CStreamio_block_object::operator=(other);
    m_string = other.m_string;
  }
  return *this;
}

CUndoableAString::~CUndoableAString() = default;

MUndoableObject* CUndoableAString::Clone() const { return new CUndoableAString(*this); }

// The cast gives null for a null source or another type; the assertion then fails and the text
// stays as it was.
void CUndoableAString::Assign(const MUndoableObject* source) {
  const auto* fromHeaderData = dynamic_cast<const CUndoableAString*>(source);
  if (!KX_ASSERT(fromHeaderData)) return;
  *this = *fromHeaderData;
}

AString CUndoableAString::GetItemName() const { return L"String"; }

io::ReadError CUndoableAString::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError result = DoDataExchangeSaved(block, reading, L"String", m_string);
  RecordError(result);
  return result;
}
