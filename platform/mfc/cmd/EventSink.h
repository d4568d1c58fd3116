#pragma once
// Event sink maps: the events that hosted controls (the grid) fire at their parent, bound by
// control id and dispatch id to handlers. A control fires an event with
// parent->OnEvent(controlId, dispid, args); the arguments are longs (booleans as 0 or 1) and
// are passed to the handler's parameters in order.
#include <cstddef>
#include <utility>
#include <vector>

#include "win32/WinTypes.h"

class CCmdTarget;
using DISPID = long;
using AfxEventArgs = std::vector<long>;

struct AFX_EVENTSINKMAP_ENTRY {
  UINT nCtrlID;  // 0 ends the table
  DISPID dispid;
  void (*pfn)(CCmdTarget* target, const AfxEventArgs& args);
};

struct AFX_EVENTSINKMAP {
  const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();
  const AFX_EVENTSINKMAP_ENTRY* lpEntries;
};

// Calls a handler with as many arguments as it takes; an event with too few is ignored.
template <class C, class R, class... A, std::size_t... I>
void AfxCallEventHandlerImpl(C* obj, R (C::*fn)(A...), const AfxEventArgs& a,
                             std::index_sequence<I...>) {
  (obj->*fn)(static_cast<A>(a[I])...);
}
template <class C, class R, class... A>
void AfxCallEventHandler(C* obj, R (C::*fn)(A...), const AfxEventArgs& a) {
  if (a.size() >= sizeof...(A))
    AfxCallEventHandlerImpl(obj, fn, a, std::index_sequence_for<A...>{});
}

// Parameter-kind strings of the framework; the arguments' types come from the handler.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_BOOL "\x0B"
#define VTS_PI4 "\x43"

#define DECLARE_EVENTSINK_MAP()                             \
 protected:                                                 \
  static const AFX_EVENTSINKMAP* GetThisEventSinkMap();     \
  const AFX_EVENTSINKMAP* GetEventSinkMap() const override; \
                                                            \
 public:                                                    \
  static const AFX_EVENTSINKMAP* GetStaticEventSinkMap() { return GetThisEventSinkMap(); }

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                              \
  const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
  const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap() {                                   \
    using TheSinkBase = baseClass;                                                            \
    static const AFX_EVENTSINKMAP_ENTRY _eventEntries[] = {
#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams)                                     \
  {static_cast<UINT>(id), static_cast<DISPID>(dispid), [](CCmdTarget* t, const AfxEventArgs& a) { \
     AfxCallEventHandler(static_cast<theClass*>(t), &theClass::pfnHandler, a);                    \
   }},

#define END_EVENTSINK_MAP()                                                     \
  { 0, 0, nullptr }                                                             \
  }                                                                             \
  ;                                                                             \
  static const AFX_EVENTSINKMAP sinkMap = {&TheSinkBase::GetStaticEventSinkMap, \
                                           &_eventEntries[0]};                  \
  return &sinkMap;                                                              \
  }
