#pragma once
// A class's type_info as a key: ordered by type_info::before, so stores can keep one entry per
// class. A null type is a caller's fault (check "m_pInfo"); it orders before every type.
#include <typeinfo>

class VelmarTypeInfo {
 public:
  VelmarTypeInfo(const std::type_info& info) : m_pInfo(&info) {}
  explicit VelmarTypeInfo(const std::type_info* pInfo);

  const std::type_info* Get() const { return m_pInfo; }
  const char* Name() const { return m_pInfo ? m_pInfo->name() : ""; }

  friend bool operator<(const VelmarTypeInfo& a, const VelmarTypeInfo& b);
  friend bool operator==(const VelmarTypeInfo& a, const VelmarTypeInfo& b);

 private:
  bool CheckInfo() const;
  const std::type_info* m_pInfo;
};
