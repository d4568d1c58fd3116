#pragma once
// How a digital signal is drawn; saved by name ("Digital", "Event", "Literal", "Enum").
enum DigitalTraceType : int { kDTT_DIGITAL = 0, kDTT_EVENT = 1, kDTT_LITERAL = 2, kDTT_ENUM = 3 };
