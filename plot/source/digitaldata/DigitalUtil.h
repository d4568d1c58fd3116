#pragma once
// Small value functions of the digital plot: which trace types a signal's parameter type
// allows and which one it gets by default, and the texts of digital values.
#include <set>

#include "kxcore/records/ParameterType.h"
#include "kxcore/string/AString.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
namespace postp {
class EnumTypeInfo;
}

namespace DigitalUtil {

// The text of a value that cannot be written (no bus contribution, no name, no character).
inline const wchar_t* const kUnknownValueText = L"?";

// Integer and character signals are drawn as waveforms, enum signals as enum rows; any other
// type is reported and gets Literal.
PLOT_API DigitalTraceType GetDefaultDigitalTraceType(val::ParameterType type);

// Fills the set with the trace types the type allows: Event and Literal always, Enum for enum
// signals, Digital for every type but records (10) and enums. Answers the set's size.
PLOT_API int GetAllowedDigitalTraceTypes(std::set<DigitalTraceType>& types,
                                         val::ParameterType type);

// Bits of a value of the type: 32 for integers, 8 for characters and enums (any other type is
// reported and answers 32).
PLOT_API int GetNumBits(val::ParameterType type);
// numBits characters "1" or "0", the most significant bit first; higher bits are dropped.
// A count below 1 writes nothing, one above 32 the 32 bits (both reported).
PLOT_API void ToBinaryString(AString& text, unsigned value, int numBits);
// The value in its type's width; a character or enum value must fit 8 bits (reported, and
// its low 8 bits written).
PLOT_API void IntToBinaryString(AString& text, int intVal, val::ParameterType type);
// "%o", "%u", "%d" and "%X" of the value ("%o" and "%u" read its bits as unsigned).
PLOT_API void ToOctalString(AString& text, int value);
PLOT_API void ToUnsignedDecimalString(AString& text, int value);
PLOT_API void ToSignedDecimalString(AString& text, int value);
PLOT_API void ToHexadecimalString(AString& text, int value);
// The character of the code; a code outside 32 to 126 is "?".
PLOT_API void ToASCIIString(AString& text, int value);
// Bits of the widest bus value the scheme gives the enum type's values (at least 1).
PLOT_API int GetBusWidth(const EnumDisplayScheme& scheme, const postp::EnumTypeInfo& type);

}  // namespace DigitalUtil
