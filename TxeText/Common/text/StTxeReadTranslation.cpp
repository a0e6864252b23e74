/*
 * Keeps the reads in progress as a stack linked through mOuter, so scopes must end in the reverse
 * order of their construction.
 */
#include "TxeText/Common/text/StTxeReadTranslation.h"

namespace {

StTxeReadTranslation*& Innermost()
{
    static StTxeReadTranslation* innermost = nullptr;
    return innermost;
}

} // namespace

StTxeReadTranslation::StTxeReadTranslation() : mOuter(Innermost())
{
    Innermost() = this;
}

StTxeReadTranslation::~StTxeReadTranslation()
{
    Innermost() = mOuter;
}

void StTxeReadTranslation::NoteTranslated()
{
    if (StTxeReadTranslation* read = Innermost())
        read->mTranslated = true;
}
