/*
 * Looks for the styled text behind the interface by a dynamic cast at each call; for a text of
 * another kind, copying does nothing and EditableText answers null.
 */
#include "TxeText/Common/editing/OBTextCommand.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBTextCommand::CopyToClipboard(const OBRangeSpec& spec)
{
    if (auto* text = dynamic_cast<OBTxeText*>(&mText))
        text->CopyToClipboard(spec);
}

bool OBTextCommand::HasSelection()
{
    return !mText.GetRange(gSelectionRangeSpec).IsEmpty();
}

OBTxeText* OBTextCommand::EditableText()
{
    auto* text = dynamic_cast<OBTxeText*>(&mText);
    return text != nullptr && !text->IsLocked() ? text : nullptr;
}
