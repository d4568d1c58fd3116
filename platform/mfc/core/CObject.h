#pragma once
// The root of the MFC classes: run-time class information (name, base, optional factory).
#include "win32/WinTypes.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();  // null unless dynamically creatable
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;  // null when not creatable
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // A creatable class registered under its name (DECLARE_DYNCREATE); null when unknown.
  static const CRuntimeClass* FromName(const char* name);
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const;
  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)             \
 public:                                 \
  static const CRuntimeClass class##cls; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
  DECLARE_DYNAMIC(cls)         \
  static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(cls, base)                                                   \
  const CRuntimeClass cls::class##cls = {#cls, static_cast<int>(sizeof(cls)), nullptr, \
                                         RUNTIME_CLASS(base)};                         \
  const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define IMPLEMENT_DYNCREATE(cls, base)                                                            \
  CObject* cls::CreateObject() { return new cls; }                                                \
  const CRuntimeClass cls::class##cls = {#cls, static_cast<int>(sizeof(cls)), &cls::CreateObject, \
                                         RUNTIME_CLASS(base)};                                    \
  static const bool afx_registered_##cls = AfxRegisterClass(RUNTIME_CLASS(cls));                  \
  const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define IMPLEMENT_SERIAL(cls, base, schema) IMPLEMENT_DYNCREATE(cls, base)

// Records a creatable class for CRuntimeClass::FromName.
bool AfxRegisterClass(const CRuntimeClass* cls);

// dynamic_cast guarded by the run-time class, as MFC's DYNAMIC_DOWNCAST.
#define DYNAMIC_DOWNCAST(cls, obj) \
  (((obj) != nullptr && (obj)->IsKindOf(RUNTIME_CLASS(cls))) ? dynamic_cast<cls*>(obj) : nullptr)
#define STATIC_DOWNCAST(cls, obj) (static_cast<cls*>(obj))
