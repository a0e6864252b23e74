// Relocatable blocks (handles) as the drag code hands bytes around in them, and the debugger message call.
#pragma once

#include "platform/toolbox/MacTypes.h"

using Size = long;
using Ptr = char*;
using Handle = char**;

// Null when size is negative.
Handle NewHandle(Size size);
void DisposeHandle(Handle handle);
Size GetHandleSize(Handle handle);
// Keeps the leading bytes; a negative size changes nothing.
void SetHandleSize(Handle handle, Size size);
void HLock(Handle handle);
void HUnlock(Handle handle);
bool IsHandleLocked(Handle handle);

// A message for someone debugging the toolbox layer; shown only when the "ombrel.toolbox" logging
// category is switched on.
void DebugStr(const char* message);
