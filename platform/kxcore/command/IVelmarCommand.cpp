/*
 * Defines the virtual destructor through which commands can be deleted by base pointer.
 */
#include "kxcore/command/IVelmarCommand.h"

IVelmarCommand::~IVelmarCommand() = default;
