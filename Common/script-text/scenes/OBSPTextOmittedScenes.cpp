// Omitting a scene from the script and restoring it.
#include "Common/script-text/OBSPText.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBHeldParagraphData.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"

namespace {

constexpr std::int32_t kOmittedLabel = 242;

// Gives the text a last paragraph mark, or takes it away.
void EndWithMark(OBTxeText& text, bool mark)
{
    const std::int32_t length = text.TextLength();
    const bool marked = length > 0 && text.CharAt(length - 1) == '\r';
    if (marked && !mark)
        text.DeleteRange(OBRangeSpec(length - 1, length));
    else if (!marked && mark)
        text.InsertString("\r", OBRangeSpec(length));
}

} // namespace

void OBSPText::OmitScene(const OBGenericRange<int>& scene)
{
    const OBTextUpdateGuard update(*this, 1);
    OBEmbeddedOmittedScene omitted;
    // Copied as for the clipboard, so that its paragraphs keep the styles of their elements.
    const std::unique_ptr<OBTxeScrapBase> copy = NewScrap(OwnScrapKind());
    FillScrap(*copy, OBRangeSpec(scene));
    omitted.SetText(*copy->Text());
    // The last scene has no mark of its own to bring, but the scene may come back anywhere, as one read from a file.
    EndWithMark(*omitted.Text(), true);
    const OBGenericRange<int> heading = ParagraphWithoutReturn(scene.mStart);
    // The heading's paragraph mark now ends the label's paragraph.
    const std::int32_t restEnd = scene.mEnd < TextLength() ? scene.mEnd - 1 : scene.mEnd;
    std::vector<OBXMLUserDataList> kept = OBParagraphUserData::KeptByParagraphs(*this, scene.mStart, restEnd);
    if (restEnd > heading.mEnd)
        DeleteText(OBRangeSpec(heading.mEnd, restEnd));
    const std::string label = OBOmbrelString(kOmittedLabel);
    InsertText(label, OBRangeSpec(heading), false, true);
    const std::int32_t at = heading.mStart + static_cast<std::int32_t>(label.size());
    InsertEmbeddedRef(omitted, at, true);
    OBHeldParagraphData::Keep(*this, at, std::move(kept));
    SetSelectionRange(OBRangeSpec(heading.mStart), 0);
}

void OBSPText::RestoreOmittedScene(std::int32_t offset)
{
    const OBTextUpdateGuard update(*this, 1);
    const OBEmbeddedOmittedScene omitted(EmbeddedRefAt(offset).Item());
    const std::vector<OBXMLUserDataList> kept = OBHeldParagraphData::Take(*this, offset);
    const OBGenericRange<int> label = ParagraphWithoutReturn(offset);
    const bool last = label.mEnd >= TextLength();
    // The scene takes the label's paragraph with its mark, which the script's last paragraph has not.
    DeleteText(OBRangeSpec(label.mStart, last ? label.mEnd : label.mEnd + 1));
    OBTxeText& scene = *omitted.Text();
    EndWithMark(scene, !last);
    PasteText(scene, OBRangeSpec(label.mStart));
    OBParagraphUserData::GiveToParagraphs(*this, label.mStart, label.mStart + scene.TextLength() - 1, kept);
    // The pasted paragraphs take the elements their styles name.
    for (std::int32_t offset = 0; offset < scene.TextLength();) {
        const OBGenericRange<int> paragraph = scene.ParagraphRangeAt(offset);
        if (const OBElement* element = Elements().FindByStyleSheetID(scene.StyleSheetIDAt(OBRangeSpec(paragraph))))
            SetElement(*element, OBRangeSpec(label.mStart + paragraph.mStart), true);
        offset = paragraph.mEnd;
    }
    SetSelectionRange(OBRangeSpec(label.mStart), 0);
}
