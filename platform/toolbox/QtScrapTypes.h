// The MIME types under which typed data (clipboard scraps, drag flavours) travels between programs.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <QString>

// Private to this system, one per four-character type.
QString MimeTypeOfScrap(OSType type);
