#include "Common/file-formats/xml-script/OBXMLSPParagraphBatch.h"

bool OBXMLSPParagraphBatch::Kind::operator==(const Kind& other) const
{
    return element == other.element && desc == other.desc && fonts == other.fonts;
}

bool OBXMLSPParagraphBatch::Append(const Kind& kind, const std::vector<std::string_view>& pieces)
{
    if (mEditDepth > 0)
        return false;
    RefreshEnd();
    const std::optional<OBTxeAppendedText::EndState>& end = mAppended.End();
    if (!end)
        return false;
    for (const Learnt& learnt : mLearnt) {
        if (learnt.kind == kind && learnt.formats.before == *end) {
            mAppended.Append(learnt.formats, pieces);
            return true;
        }
    }
    return false;
}

void OBXMLSPParagraphBatch::WillEditParagraph()
{
    if (mEditDepth++ > 0)
        return;
    mAppended.Flush();
    RefreshEnd();
    mBefore = mAppended.End();
}

void OBXMLSPParagraphBatch::DidEditParagraph(const Kind* kind, std::int32_t markStart,
                                             const std::vector<std::int32_t>& pieceLengths)
{
    if (--mEditDepth > 0)
        return;
    if (kind == nullptr || mLearnt.size() >= kMostKinds) {
        mAppended.ReadEndOfText();
        return;
    }
    if (auto formats = mAppended.LearnLastParagraph(mBefore, markStart, pieceLengths))
        mLearnt.push_back({*kind, std::move(*formats)});
}

void OBXMLSPParagraphBatch::WillReadElement()
{
    if (mEditDepth > 0)
        return;
    mAppended.Flush();
    // What the element changes leaves an end the batch has not seen.
    mEndChanged = true;
}

void OBXMLSPParagraphBatch::RefreshEnd()
{
    if (!mEndChanged)
        return;
    mAppended.ReadEndOfText();
    mEndChanged = false;
}
