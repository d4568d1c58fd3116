/*
 * Defines the one shared text object that messages take by reference.
 */
#include "kxcore/message/MessageManagerStrings.h"

const AString MessageManagerStrings::kNullStr;
