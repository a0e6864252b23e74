// The system clipboard as typed data. Each four-character type travels under a private MIME type of
// its own; text ('TEXT', Mac OS Roman) travels as the clipboard's plain UTF-8 text, so that other
// programs read it and we read theirs.
#pragma once

#include "platform/toolbox/MacMemory.h"

using ResType = OSType;

constexpr ResType kScrapTextType = FourCC("TEXT");

class LClipboard {
public:
    static LClipboard& GetClipboard();

    // The size in bytes of the data of that type, 0 when there is none; with a handle, the handle
    // is also resized to hold a copy. Data of another program that no handle could hold counts as none.
    SInt32 GetData(ResType type, Handle ioData) const;
    // With reset, every other type is removed first; otherwise they stay.
    void SetData(ResType type, Handle data, bool reset);

private:
    LClipboard() = default;
};

void ClearCurrentScrap();
