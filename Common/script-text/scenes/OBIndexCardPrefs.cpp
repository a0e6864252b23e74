/*
 * Sets the default card font and streams the index-card settings in one fixed field order.
 */
#include "Common/script-text/scenes/OBIndexCardPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBIndexCardPrefs::OBIndexCardPrefs() : mCardFont("Verdana", 9, 0, OBColor::Black(), OBColor::White(), 0, 0) {}

void OBIndexCardPrefs::Read(OBIStream& stream)
{
    stream.ReadObject(mCardFont);
    stream.ReadULong(mCardsAcross);
    stream.ReadULong(mSecondValue);
    // A slot later versions never used.
    bool reserved = false;
    // The value is dropped, but the slot must still be consumed, or the window state would be read
    // from the wrong place.
    stream.ReadBool(reserved);
    stream.ReadObject(mWindowState);
    stream.ReadBool(mFlag);
}

void OBIndexCardPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mCardFont);
    stream.WriteULong(mCardsAcross);
    stream.WriteULong(mSecondValue);
    // Fills the slot that Read skips.
    stream.WriteBool(false);
    stream.WriteObject(mWindowState);
    stream.WriteBool(mFlag);
}
