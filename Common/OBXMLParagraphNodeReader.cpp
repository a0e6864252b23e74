/*
 * Reads paragraph nodes and appends them to a text. Apply opens the paragraph and records its
 * start, the content follows, and ApplyFormat then formats the finished range. The script version
 * also finds the paragraph's element, whose font serves the content and whose format goes under
 * the paragraph's own attributes. Number, bookmark and label end up on the paragraph's run.
 */
#include "Common/OBXMLParagraphNodeReader.h"

#include "Common/OBSPParagraphRun.h"
#include "Common/OBElementList.h"
#include "Common/OBSPText.h"
#include "Common/OBSPXMLText.h"
#include "Common/OBXMLParagraphAttributes.h"
#include "Common/OBXMLParagraphUserData.h"
#include "Common/OBXMLSpaceBefore.h"
#include "Common/OBXMLTabStopsNodeReader.h"
#include "Core/Common/OBNestedRangeSpec.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/OBTextPosition.h"
#include "Core/Common/OBXMLNodeAccess.h"
#include "TxeText/Common/OBTxeText.h"

// The base Read must have gone through ReadAttributes and Apply before the rest, which relies on
// mDesc and mStart.
void OBXMLParagraphNodeReader::Read()
{
    OBXMLNodeReader::Read();
    // The engine keeps paragraph formats with characters, so an empty last paragraph takes its
    // format through a stand-in character.
    const bool standIn = mStart == mText.TextLength();
    // If a text of 10 characters gains a mark, mStart is 11. Content of 2 characters makes the
    // length 13 and needs no help; without content the length is still 11, so a space is put in at
    // 11 and taken out after formatting.
    if (standIn)
        mText.InsertString(" ", OBRangeSpec(mStart));
    ApplyFormat();
    if (standIn)
        mText.DeleteRange(OBRangeSpec(mStart, mStart + 1));
    OBXMLParagraphUserData::Read(GetXML(), mText, GetParagraph());
}

void OBXMLParagraphNodeReader::ReadAttributes()
{
    OBXMLParagraphAttributes(GetXML()).Read(mDesc);
}

void OBXMLParagraphNodeReader::Apply()
{
    mStart = mText.TextLength();
    // The first paragraph uses the empty one the text already has. The sibling test matters when
    // that paragraph was empty too: the second also starts at 0, yet needs a mark and begins at 1.
    if (mStart == 0 && !GetXML().HasPreviousSiblingOfType(OBXMLNodeType::kElement))
        return;
    mText.InsertString("\r", OBRangeSpec(mStart));
    ++mStart;
}

void OBXMLParagraphNodeReader::SetParagraphFormat()
{
    // Most paragraphs carry no format of their own, and reading the current one only to change nothing is costly.
    const bool any = mDesc.IsStyleSheetIDValid() || mDesc.IsLeftIndentValid() || mDesc.IsRightIndentValid() ||
                     mDesc.IsFirstIndentValid() || mDesc.IsSpaceBeforeValid() || mDesc.IsSpacingValid() ||
                     mDesc.IsLeadingValid() || mDesc.IsPageBreakValid() || mDesc.IsAlignmentValid();
    // An attribute missing from the test above is ignored when it is the only one given, so a new
    // one has to be added there.
    if (any)
        mText.SetParagraphDesc(mDesc, OBRangeSpec(GetParagraph()));
}

OBGenericRange<int> OBXMLParagraphNodeReader::GetParagraph()
{
    return mText.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(mStart)));
}

void OBXMLTextParagraphNodeReader::ApplyFormat()
{
    SetParagraphFormat();
    const OBXMLReadNode tabStops(GetXML(), "Tabstops");
    // With no Tabstops node the paragraph is left without stops, instead of keeping those it
    // already had.
    if (!tabStops.IsEntered())
        OBXMLTabStopsNodeReader::ClearTabStops(GetText(), GetParagraph().mStart);
}

OBXMLSPParagraphNodeReader::OBXMLSPParagraphNodeReader(OBSPXMLText& owner, OBXML& xml)
    : OBXMLParagraphNodeReader(owner, xml, owner.GetSPText()), mOwner(owner)
{
}

void OBXMLSPParagraphNodeReader::ReadAttributes()
{
    OBElementList& elements = mOwner.GetSPText().Elements();
    mElement = elements.FindByName(GetXML().GetAttribute("Type"));
    // A missing or unknown Type becomes Action. If the list has no Action either, the element
    // stays null and its formatting is skipped.
    if (mElement == nullptr)
        mElement = elements.FindByType(OBElement::kAction);
    mNumber = GetXML().GetAttribute("Number");
    mBookmark = GetXML().GetAttribute("Bookmark");
    mLabel = GetXML().GetAttribute("Label");
    OBXMLParagraphNodeReader::ReadAttributes();
}

void OBXMLSPParagraphNodeReader::Apply()
{
    OBXMLParagraphNodeReader::Apply();
    // Set before the content is read, so that the text is given this element's font.
    mOwner.SetParagraphElement(mElement);
}

// The element's format goes on first and the paragraph's own attributes last, so that they win
// where both set a value.
void OBXMLSPParagraphNodeReader::ApplyFormat()
{
    const OBGenericRange<int> paragraph = GetParagraph();
    if (mElement != nullptr)
        ApplyElement(paragraph);
    SetRunTexts(paragraph);
    SetParagraphFormat();
}

void OBXMLSPParagraphNodeReader::ApplyElement(const OBGenericRange<int>& paragraph)
{
    OBTxeText& text = GetText();
    text.ApplyStyleSheetToParagraph(mElement->GetParagraphSpec().GetStyleSheetID(), OBTextPosition(paragraph.mStart));
    OBParagraphDesc format = OBParagraphDescFromSpec(mElement->GetParagraphSpec());
    // The element's space before is converted to points with the help of its font before it goes
    // into the text.
    format.SetSpaceBefore(OBXMLSpaceBefore::ToPoints(format.GetSpaceBefore(), mElement->GetFontSpec()));
    text.SetParagraphDesc(format, OBRangeSpec(paragraph));
}

void OBXMLSPParagraphNodeReader::SetRunTexts(const OBGenericRange<int>& paragraph)
{
    // Most of the work is spared when there is nothing to store: the run is not even looked up. An
    // empty value later on leaves what the run holds.
    if (mNumber.empty() && mBookmark.empty() && mLabel.empty())
        return;
    auto* run = dynamic_cast<OBSPParagraphRun*>(OBXMLParagraphUserData::FindRun(GetText(), paragraph, true));
    if (run == nullptr)
        return;
    if (!mNumber.empty())
        run->SetNumber(mNumber);
    if (!mBookmark.empty())
        run->SetBookmark(mBookmark);
    if (!mLabel.empty())
        run->SetLabel(mLabel);
}
