#pragma once
// A text row, optionally with the host's edit client (not owned).
#include "kxface/prop/Property.h"

class IPropEditClient;

class TextProp : public Property {
 public:
  TextProp(const AString& name, const AString& text, PropFlags flags, IPropEditClient* client);
  std::unique_ptr<Property> Clone() const override;

  const AString& GetText() const { return m_text; }
  IPropEditClient* GetEditClient() const { return m_pClient; }
  AString GetValueText() const override { return m_text; }
  bool SetValueText(const AString& text) override;

 private:
  AString m_text;
  IPropEditClient* m_pClient;
};
