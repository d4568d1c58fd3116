#include "digitaldata/DigitalUtil.h"

#include "kxcore/diag/Assert.h"

namespace DigitalUtil {

DigitalTraceType GetDefaultDigitalTraceType(val::ParameterType type) {
  switch (type) {
    case val::kIntParam:
    case val::kCharParam:
      return kDTT_DIGITAL;
    case val::kEnumParam:
      return kDTT_ENUM;
    default:
      KX_FAIL("Only int, char and enum parameters have a digital trace type");
      return kDTT_LITERAL;
  }
}

int GetAllowedDigitalTraceTypes(std::set<DigitalTraceType>& types, val::ParameterType type) {
  types.clear();
  types.insert(kDTT_EVENT);
  types.insert(kDTT_LITERAL);
  if (type == val::kEnumParam) {
    types.insert(kDTT_ENUM);
  } else if (type != val::kRecordParam) {
    types.insert(kDTT_DIGITAL);
  }
  return static_cast<int>(types.size());
}

}  // namespace DigitalUtil
