// Whether writing a file under a name may replace a file already there.
#pragma once

enum class OBFileReplace { kNever, kExisting };
