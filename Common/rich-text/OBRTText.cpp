/*
 * Adapts the multi-page text to a plain styled document: the constructor gives it its own
 * paragraph data, pasting strips the source first, and a key test holds back input according to
 * the lock.
 */
#include "Common/rich-text/OBRTText.h"

#include "Common/reports/OBPrintOptions.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <cctype>

namespace {

// Keys that move the caret or only act at it: a locked text still lets them through.
bool IsPassedWhenLocked(const OBKey& key)
{
    switch (key.GetKeyID()) {
    case OBKey::kEnter:
    case OBKey::kDelete:
    case OBKey::kForwardDelete:
        return true;
    default:
        return key.GetCharacter() == '\t' || key.IsArrowKey() || key.IsPageKey();
    }
}

} // namespace

OBRTText::OBRTText(OBUndoMgr* undoMgr, OBTextListener* listener)
    : OBMultiPageText(undoMgr, listener), mParagraphDataMgr(std::make_shared<OBParagraphDataMgr<OBTextParagraphRun>>())
{
    mParagraphDataMgr->SetText(this);
}

OBRTText::~OBRTText() = default;

OBGenericRange<int> OBRTText::PasteText(OBTextInterface& source, const OBRangeSpec& spec)
{
    // Clears the source itself, over its whole range, before the base class reads it, so the
    // caller's text is changed by the paste.
    source.ClearAttributes(gDocumentRangeSpec);
    return OBMultiPageText::PasteText(source, spec);
}

bool OBRTText::PrintsColoredText() const
{
    return OBPrintOptions::Get().GetPrintColoredText();
}

bool OBRTText::IsLetterOrLockedKey(const OBKeyEvent& event) const
{
    const OBKey key = event.GetKey();
    if (IsLocked())
        return !IsPassedWhenLocked(key);
    // std::isalpha is defined only for EOF and values an unsigned char can hold, so the character
    // is converted first.
    return key.IsCharacterKey() && !event.IsCommandDown() && !event.IsShiftDown() &&
           std::isalpha(static_cast<unsigned char>(key.GetCharacter())) != 0;
}
