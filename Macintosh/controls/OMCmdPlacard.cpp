/*
 * Reads its command once and, on release inside, hands it to whichever commander is then the
 * target.
 */
#include "Macintosh/controls/OMCmdPlacard.h"

OMCmdPlacard::OMCmdPlacard(LStream& stream) : LPlacard(stream), mCommand(stream.ReadCode("command")) {}

void OMCmdPlacard::Released(bool inside)
{
    if (LCommander* target = LCommander::GetTarget(); inside && target)
        target->ProcessCommand(mCommand);
}
