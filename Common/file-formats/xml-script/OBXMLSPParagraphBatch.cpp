/*
 * Replays the formats learnt from an earlier paragraph of an equal kind, provided that one started
 * from the same end state the text has now. WillEditParagraph and DidEditParagraph bracket an
 * ordinary read: the first notes the end state, the second learns from what was added after it.
 * mEndFrom names the learnt paragraph that left the current end, which turns repeated end
 * comparisons into a lookup in followedBy; it is dropped when the end comes from another edit.
 */
#include "Common/file-formats/xml-script/OBXMLSPParagraphBatch.h"

#include <algorithm>

bool OBXMLSPParagraphBatch::Kind::operator==(const Kind& other) const
{
    return element == other.element && desc == other.desc && fonts == other.fonts;
}

OBXMLSPParagraphBatch::Plain& OBXMLSPParagraphBatch::EmptyPlain()
{
    mPlain.kind.fonts.clear();
    mPlain.pieces.clear();
    mPlain.textElements = 0;
    return mPlain;
}

bool OBXMLSPParagraphBatch::Append(const Kind& kind, std::span<const std::string> pieces)
{
    if (mEditDepth > 0)
        return false;
    RefreshEnd();
    const std::optional<OBTxeAppendedText::EndState>& end = mAppended.End();
    const std::vector<std::size_t>* places = PlacesOf(kind.element);
    if (!end || places == nullptr)
        return false;
    for (const std::size_t place : *places) {
        Learnt& learnt = mLearnt[place];
        // Kinds of one element differ mostly in the end they start from, which is known once a pair: the formats
        // are compared last.
        if (StartsFromEnd(place, *end) && learnt.kind == kind) {
            mAppended.Append(learnt.formats, pieces);
            // The end is now the one this kind leaves, so the next StartsFromEnd can use its
            // followedBy list.
            mEndFrom = &learnt;
            return true;
        }
    }
    return false;
}

std::vector<std::size_t>* OBXMLSPParagraphBatch::PlacesOf(const OBElement* element)
{
    const auto found = std::find_if(mPlaces.begin(), mPlaces.end(),
                                    [element](const auto& places) { return places.first == element; });
    return found == mPlaces.end() ? nullptr : &found->second;
}

bool OBXMLSPParagraphBatch::StartsFromEnd(std::size_t place, const OBTxeAppendedText::EndState& end)
{
    const OBTxeAppendedText::EndState& before = mLearnt[place].formats.before;
    if (mEndFrom == nullptr)
        return before == end;
    // Paragraphs of a few kinds follow each other: whether one starts where another ends is compared once a pair.
    std::vector<std::optional<bool>>& followedBy = mEndFrom->followedBy;
    // Kinds learnt later have places past the end of this list: with size 2 and place 4 it grows
    // to 5, the new entries still undecided.
    if (followedBy.size() <= place)
        followedBy.resize(place + 1);
    if (!followedBy[place])
        followedBy[place] = before == end;
    return *followedBy[place];
}

void OBXMLSPParagraphBatch::WillEditParagraph()
{
    // Only the outermost edit counts. A nested one raises the depth to 2, and its DidEditParagraph
    // lowers it to 1 and returns without learning.
    if (mEditDepth++ > 0)
        return;
    // The flush comes first because the paragraph about to be read goes straight into the text and
    // must follow those already appended.
    mAppended.Flush();
    ForgetEndFrom();
    RefreshEnd();
    mBefore = mAppended.End();
}

void OBXMLSPParagraphBatch::DidEditParagraph(const Kind* kind, std::int32_t markStart,
                                             const std::vector<std::int32_t>& pieceLengths)
{
    if (--mEditDepth > 0)
        return;
    ForgetEndFrom();
    // Nothing is learnt without a kind or once 256 are held, but the end is still read anew, as
    // the next Append compares against it.
    if (kind == nullptr || mLearnt.size() >= kMostKinds) {
        mAppended.ReadEndOfText();
        return;
    }
    auto formats = mAppended.LearnLastParagraph(mBefore, markStart, pieceLengths);
    if (!formats)
        return;
    std::vector<std::size_t>* places = PlacesOf(kind->element);
    if (places == nullptr)
        places = &mPlaces.emplace_back(kind->element, std::vector<std::size_t>()).second;
    // The place is noted before the entry is added, so the list's present size is the index the
    // new entry gets.
    places->push_back(mLearnt.size());
    mLearnt.push_back({*kind, std::move(*formats), {}});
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
    ForgetEndFrom();
    mAppended.ReadEndOfText();
    mEndChanged = false;
}
