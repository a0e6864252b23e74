#include "Common/file-formats/xml-text/OBXMLParagraphNodeReader.h"

#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"
#include "Common/file-formats/xml-text/OBXMLParagraphUserData.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"
#include "Common/file-formats/xml-text/OBXMLTabStopsNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Hands each child of the element under the cursor to the visit while it answers true; whether every child did. The
// cursor comes back to the element.
template <class Visit> bool EveryChild(OBXML& xml, Visit&& visit)
{
    const OBXMLNode element = xml.GetCurrentNode();
    bool every = true;
    if (xml.MoveToFirstChild()) {
        do
            every = visit();
        while (every && xml.MoveToNextSibling());
        xml.SetCurrentNode(element);
    }
    return every;
}

// Marks, line breaks and other control characters make paragraphs and lines of their own. Texts are long and tabs
// are rare: eight bytes are tested at once for any below a space, and only such a word byte by byte for a tab.
bool HasControlCharacter(std::string_view characters)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto isControl = [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return byte < 0x20 && byte != '\t';
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= characters.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, characters.data() + at, sizeof word);
        // A byte below 0x20 borrows into its high bit only when its own high bit is clear.
        if (((word - 0x20 * kOnes) & ~word & kHighs) != 0 &&
            std::any_of(characters.begin() + at, characters.begin() + at + sizeof word, isControl))
            return true;
    }
    return std::any_of(characters.begin() + at, characters.end(), isControl);
}

// Text and comments, which the readers pass over.
bool IsPassedOver(const OBXML& xml)
{
    const int type = xml.GetNodeType();
    return type == OBXMLNodeType::kText || type == OBXMLNodeType::kComment;
}

} // namespace

void OBXMLParagraphNodeReader::Read()
{
    OBXMLNodeReader::Read();
    // The engine keeps paragraph formats with characters, so an empty paragraph takes its format through a
    // stand-in character.
    const bool standIn = mStart == mText.TextLength();
    if (standIn)
        mText.InsertString(" ", OBRangeSpec(mStart));
    ApplyFormat();
    if (standIn) {
        KeepEmptyParagraphFont();
        mText.DeleteRange(OBRangeSpec(mStart, mStart + 1));
    }
    OBXMLParagraphUserData::Read(GetXML(), mText, GetParagraph());
}

void OBXMLParagraphNodeReader::KeepEmptyParagraphFont()
{
    const OBRangeSpec standIn(mStart, mStart + 1);
    // The font of its empty Text, as the writer gives it, over the one characters would take.
    mText.SetFontDesc(GetOwner().FontAtTextEnd(), standIn, false);
    const OBXMLReadNode text(GetXML(), "Text");
    if (text.IsEntered()) {
        OBFontDesc written;
        OBXMLTextAttributes(GetXML()).Read(written);
        mText.SetFontDesc(written, standIn, false);
    }
    GetOwner().KeepEmptyParagraphFont(mStart, mText.GetFontDesc(standIn));
}

void OBXMLParagraphNodeReader::ReadAttributes()
{
    OBXMLParagraphAttributes(GetXML()).Read(mDesc);
}

void OBXMLParagraphNodeReader::Apply()
{
    mStart = mText.TextLength();
    if (mStart == 0 && !GetXML().HasPreviousSiblingOfType(OBXMLNodeType::kElement))
        return;
    mText.InsertString("\r", OBRangeSpec(mStart));
    if (const std::optional<OBFontDesc> font = GetOwner().TakeEmptyParagraphFont(mStart))
        mText.SetFontDesc(*font, OBRangeSpec(mStart, mStart + 1), false);
    ++mStart;
}

void OBXMLParagraphNodeReader::SetParagraphFormat()
{
    // Most paragraphs carry no format of their own, and reading the current one only to change nothing is costly.
    const bool any = mDesc.IsStyleSheetIDValid() || mDesc.IsLeftIndentValid() || mDesc.IsRightIndentValid() ||
                     mDesc.IsFirstIndentValid() || mDesc.IsSpaceBeforeValid() || mDesc.IsSpacingValid() ||
                     mDesc.IsLeadingValid() || mDesc.IsPageBreakValid() || mDesc.IsAlignmentValid();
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
    if (!tabStops.IsEntered())
        OBXMLTabStopsNodeReader::ClearTabStops(GetText(), GetParagraph().mStart);
}

OBXMLSPParagraphNodeReader::OBXMLSPParagraphNodeReader(OBSPXMLText& owner, OBXML& xml)
    : OBXMLParagraphNodeReader(owner, xml, owner.GetSPText()), mOwner(owner)
{
}

void OBXMLSPParagraphNodeReader::Read()
{
    OBXMLSPParagraphBatch* batch = mOwner.GetParagraphBatch();
    if (batch == nullptr)
        OBXMLParagraphNodeReader::Read();
    else
        ReadThroughBatch(*batch);
}

void OBXMLSPParagraphNodeReader::ReadThroughBatch(OBXMLSPParagraphBatch& batch)
{
    Plain& plain = batch.EmptyPlain();
    // The mark after an empty paragraph takes that paragraph's font, which no learnt paragraph gives it.
    const bool isPlain = ReadPlain(plain) && !mOwner.KeepsEmptyParagraphFont(GetText().TextLength());
    if (isPlain && batch.Append(plain.kind, plain.pieces)) {
        // The paragraph and each of its Text elements, as reading them one by one counts them.
        for (std::int32_t count = 0; count <= plain.textElements; ++count)
            CountProgress();
        mOwner.SetParagraphElement(mElement);
        return;
    }
    // The batch's plain paragraph is where every paragraph is read: what this one teaches is taken out before it is
    // read.
    std::optional<OBXMLSPParagraphBatch::Kind> kind;
    std::vector<std::int32_t> lengths;
    if (isPlain) {
        kind = plain.kind;
        for (const std::string& piece : plain.pieces)
            lengths.push_back(static_cast<std::int32_t>(piece.size()));
    }
    batch.WillEditParagraph();
    OBXMLParagraphNodeReader::Read();
    batch.DidEditParagraph(kind ? &*kind : nullptr, GetParagraph().mStart - 1, lengths);
}

bool OBXMLSPParagraphNodeReader::ReadPlain(Plain& plain)
{
    ReadAttributes();
    if (!mNumber.empty() || !mBookmark.empty() || !mLabel.empty() || GetParagraphDesc().IsStyleSheetIDValid())
        return false;
    plain.kind.element = mElement;
    plain.kind.desc = GetParagraphDesc();
    OBXML& xml = GetXML();
    const bool isPlain = EveryChild(xml, [&] {
        return xml.GetNodeType() == OBXMLNodeType::kElement ? ReadPlainText(xml, plain) : IsPassedOver(xml);
    });
    return isPlain && !plain.pieces.empty();
}

bool OBXMLSPParagraphNodeReader::ReadPlainText(OBXML& xml, Plain& plain)
{
    if (!xml.IsNodeNamed("Text") || !EveryChild(xml, [&] { return IsPassedOver(xml); }))
        return false;
    ++plain.textElements;
    std::string characters = xml.GetText();
    if (characters.empty())
        return true;
    if (HasControlCharacter(characters))
        return false;
    OBXMLTextAttributes(xml).Read(plain.kind.fonts.emplace_back());
    plain.pieces.push_back(std::move(characters));
    return true;
}

void OBXMLSPParagraphNodeReader::ReadAttributes()
{
    constexpr std::array<std::string_view, 4> kNames = {"Type", "Number", "Bookmark", "Label"};
    std::string type;
    const std::array<std::string*, kNames.size()> values = {&type, &mNumber, &mBookmark, &mLabel};
    for (std::string* value : values)
        value->clear();
    GetXML().GetAttributes(kNames,
                           [&values](std::size_t index, std::string_view value) { values[index]->assign(value); });
    OBElementList& elements = mOwner.GetSPText().Elements();
    mElement = elements.FindByName(type);
    if (mElement == nullptr)
        mElement = elements.FindByType(OBElement::kAction);
    OBXMLParagraphNodeReader::ReadAttributes();
}

void OBXMLSPParagraphNodeReader::Apply()
{
    OBXMLParagraphNodeReader::Apply();
    mOwner.SetParagraphElement(mElement);
}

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
    // In blank lines of the element's font as the text measures them, as an element applied by typing gives it.
    format.SetSpaceBefore(format.GetSpaceBefore() * text.BlankLineHeight(mElement->GetFontSpec()));
    text.SetParagraphDesc(format, OBRangeSpec(paragraph));
}

void OBXMLSPParagraphNodeReader::SetRunTexts(const OBGenericRange<int>& paragraph)
{
    if (mNumber.empty() && mBookmark.empty() && mLabel.empty())
        return;
    auto* run = dynamic_cast<OBSPParagraphRun*>(OBParagraphUserData::FindRun(GetText(), paragraph, true));
    if (run == nullptr)
        return;
    if (!mNumber.empty())
        run->SetNumber(mNumber);
    if (!mBookmark.empty())
        run->SetBookmark(mBookmark);
    if (!mLabel.empty())
        run->SetLabel(mLabel);
}
