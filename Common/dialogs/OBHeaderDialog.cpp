/*
 * Edits copies of a header and footer. Init makes them and attaches both to this object as undo
 * manager and listener, InsertHeaderField changes the current one, and ApplyTexts detaches them
 * and moves them into the header manager. Both pointers are null after that, so a second
 * ApplyTexts does nothing until Init has run again.
 */
#include "Common/dialogs/OBHeaderDialog.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <array>

namespace {

constexpr std::array<const char*, OBHeaderDialog::kFieldKinds> kFieldNames = {
    "Page #", "Date", "Scene #", "Label", "Active Revision", "Collated Revisions"};

} // namespace

OBHeaderDialog::OBHeaderDialog() = default;

OBHeaderDialog::~OBHeaderDialog()
{
    // The copies' undo entries point into them: the history goes first.
    Clear();
}

const char* OBHeaderDialog::FieldName(std::int32_t kind)
{
    if (kind < 1 || kind > kFieldKinds)
        return "";
    // Kinds count from 1 and the array from 0, so kind 6 reads entry 5, "Collated Revisions".
    return kFieldNames[static_cast<std::size_t>(kind - 1)];
}

OBTextInterface* OBHeaderDialog::GetCurrentTextInterface()
{
    return GetCurrentText();
}

void OBHeaderDialog::Init(const OBGenericRect<int>& area)
{
    OBHeaderMgr& manager = GetHeaderMgr();
    mHeaderText = manager.NewHeaderText(area);
    mFooterText = manager.NewFooterText(area);
    for (OBTxeText* text : {mHeaderText.get(), mFooterText.get()}) {
        text->SetUndoMgr(this);
        text->SetListener(this);
    }
}

void OBHeaderDialog::InsertHeaderField(std::int32_t kind)
{
    OBTxeText* text = GetCurrentText();
    if (!text || kind < 1 || kind > kFieldKinds)
        return;
    {
        // The group closes at the end of this block, before the redraw.
        const StUndoGroup group(*text, kFieldUndoGroup);
        const OBEmbeddedHeaderObject field(FieldName(kind), kind);
        text->InsertEmbeddedRef(field, text->GetSelectionRange().mStart, true);
    }
    text->Draw();
}

void OBHeaderDialog::Release(OBTxeText& text)
{
    text.SetSelection(OBRangeSpec(0, 0), 0);
    text.SetUndoMgr(nullptr);
    text.SetListener(nullptr);
}

void OBHeaderDialog::ApplyTexts()
{
    if (!mHeaderText || !mFooterText)
        return;
    // The history is emptied before the copies change hands, as an undo entry kept here would
    // still point into a text that the manager now owns.
    Clear();
    Release(*mHeaderText);
    Release(*mFooterText);
    OBHeaderMgr& manager = GetHeaderMgr();
    manager.SetHeaderText(std::move(mHeaderText));
    manager.SetFooterText(std::move(mFooterText));
}
