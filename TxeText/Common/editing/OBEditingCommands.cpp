/*
 * Carries out the clipboard, clear and select-all commands on the pane's text. UpdateStatus
 * enables a command under the conditions that Execute checks again for itself, so running a
 * disabled command changes nothing and still returns true. The commands that change the text need
 * an editable one and wrap the change in an undo group, while copying and selecting work on a
 * locked text too.
 */
#include "TxeText/Common/editing/OBEditingCommands.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

constexpr std::int32_t kPasteGroup = 4;
constexpr std::int32_t kClearGroup = 12;
constexpr std::int32_t kCutGroup = 13;

void DeleteSmart(OBTxeText& text)
{
    // The smart range may reach beyond the selection itself, but keeps the paragraph mark.
    text.DeleteText(OBSmartExtendRangeSpec(gSelectionRangeSpec, OBSmartExtendRangeSpec::kKeepParagraphMark));
}

} // namespace

bool OBCutCommand::Execute()
{
    OBTxeText* text = EditableText();
    if (text == nullptr || !HasSelection())
        return true;
    const StUndoGroup group(*text, kCutGroup);
    // Copying must come before the deletion, since both work on the current selection, which no
    // longer holds the text once it is deleted.
    CopyToClipboard(gSelectionRangeSpec);
    DeleteSmart(*text);
    return true;
}

bool OBCutCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(EditableText() != nullptr && HasSelection());
    return true;
}

bool OBCopyCommand::Execute()
{
    if (HasSelection())
        CopyToClipboard(gSelectionRangeSpec);
    return true;
}

bool OBCopyCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(HasSelection());
    return true;
}

bool OBPasteCommand::Execute()
{
    OBTxeText* text = EditableText();
    if (text == nullptr || !OBTxeText::CanPasteFromClipboard())
        return true;
    // The group lives until the method returns, so the whole paste falls inside it.
    const StUndoGroup group(*text, kPasteGroup);
    text->PasteFromClipboard(gSelectionRangeSpec);
    return true;
}

bool OBPasteCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(EditableText() != nullptr && OBTxeText::CanPasteFromClipboard());
    return true;
}

bool OBClearCommand::Execute()
{
    OBTxeText* text = EditableText();
    if (text == nullptr || !HasSelection())
        return true;
    const StUndoGroup group(*text, kClearGroup);
    DeleteSmart(*text);
    return true;
}

bool OBClearCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(EditableText() != nullptr && HasSelection());
    return true;
}

bool OBSelectAllCommand::Execute()
{
    // The text may be some other kind of text interface, which has to be selected through the
    // general call.
    if (auto* text = dynamic_cast<OBTxeText*>(&Text()))
        text->SetSelection(gDocumentRangeSpec, 1);
    else
        Text().SetSelection(gDocumentRangeSpec);
    return true;
}

bool OBSelectAllCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(Text().TextLength() > 0);
    return true;
}
