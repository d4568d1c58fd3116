#pragma once
// The base of the button clients whose whole state is their value: a clone is a copy of the
// client, and a client takes the state of another of its own class (another class is a check).
#include "kxcore/diag/Assert.h"
#include "kxface/prop/IButtonPropClient.h"

template <class Client>
class CopiedButtonPropClient : public IButtonPropClient {
 public:
  IButtonPropClient* CloneData() const override {
    return new Client(static_cast<const Client&>(*this));
  }
  void AssignData(const IButtonPropClient& other) override {
    const auto* pClient = dynamic_cast<const Client*>(&other);
    if (!KX_ASSERT(pClient)) return;
    static_cast<Client&>(*this) = *pClient;
  }
};
