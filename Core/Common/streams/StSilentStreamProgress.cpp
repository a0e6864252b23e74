/*
 * The member initialiser saves the maker before the constructor body clears it, and the destructor
 * puts it back.
 */
#include "Core/Common/streams/StSilentStreamProgress.h"

#include <utility>

StSilentStreamProgress::StSilentStreamProgress() : mInstalled(OBStreamProgress::GetMaker())
{
    OBStreamProgress::SetMaker(nullptr);
}

StSilentStreamProgress::~StSilentStreamProgress()
{
    OBStreamProgress::SetMaker(std::move(mInstalled));
}
