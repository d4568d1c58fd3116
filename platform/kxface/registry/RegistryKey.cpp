/*
 * Deletes the old handle before taking the other's; assigning to itself keeps it.
 */
#include "kxface/registry/RegistryKey.h"

RegistryKey& RegistryKey::operator=(RegistryKey&& o) noexcept {
  if (this != &o) {
    delete m_key;
    m_key = o.m_key;
    o.m_key = nullptr;
  }
  return *this;
}

RegistryKey::~RegistryKey() { delete m_key; }
