/*
 * Writes and reads a text's ignored ranges and ignored words as two lists inside one element. On
 * reading, each list goes through a small collection reader that filters its entries before they
 * replace what the text held. The text must already have its characters by then, because the
 * ranges are checked against its length.
 */
#include "Common/file-formats/xml-text/OBXMLSpellCheckIgnoreListsNode.h"

#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <set>
#include <string>
#include <vector>

namespace {

class OBXMLSpellCheckIgnoreListRangeReader : public OBXMLCollectionReader {
public:
    OBXMLSpellCheckIgnoreListRangeReader(OBXML& xml, std::int32_t textLength)
        : OBXMLCollectionReader(xml), mTextLength(textLength)
    {
    }

    void ReadOne() override
    {
        const OBGenericRange<int> range(GetXML().GetIntAttribute("Start"), GetXML().GetIntAttribute("End"));
        // The end may equal the text length: in a text of 10 characters 8 to 10 is kept, while 8
        // to 11, 5 to 5 and -1 to 3 are dropped.
        if (range.mStart >= 0 && range.mStart < range.mEnd && range.mEnd <= mTextLength)
            mRanges.push_back(range);
    }

    const std::vector<OBGenericRange<int>>& GetRanges() const { return mRanges; }

private:
    std::int32_t mTextLength;
    std::vector<OBGenericRange<int>> mRanges;
};

class OBXMLSpellCheckIgnoreListWordReader : public OBXMLCollectionReader {
public:
    using OBXMLCollectionReader::OBXMLCollectionReader;

    void ReadOne() override
    {
        std::string word = GetXML().GetText();
        if (!word.empty())
            mWords.insert(std::move(word));
    }

    const std::set<std::string>& GetWords() const { return mWords; }

private:
    std::set<std::string> mWords;
};

} // namespace

void OBXMLSpellCheckIgnoreListsNode::Write()
{
    const OBSpellCheckDocData& lists = mText.SpellIgnoreLists();
    const OBXMLNewNode node(mXML, "SpellCheckIgnoreLists");
    {
        // The inner block closes this element before IgnoredWords is made; without it the words
        // would be nested inside the ranges.
        const OBXMLNewNode ranges(mXML, "IgnoredRanges");
        for (const OBGenericRange<int>& range : lists.mIgnoredRanges) {
            OBXMLNewNode element(mXML, "Range");
            element.SetAttribute("Start", range.mStart);
            element.SetAttribute("End", range.mEnd);
        }
    }
    const OBXMLNewNode words(mXML, "IgnoredWords");
    for (const std::string& word : lists.mIgnoredWords)
        if (!word.empty())
            OBXMLNewNode(mXML, "Word").AppendText(word);
}

void OBXMLSpellCheckIgnoreListsNode::Read()
{
    const OBXMLReadNode node(mXML, "SpellCheckIgnoreLists");
    if (!node.IsEntered())
        return;
    ReadRanges();
    ReadWords();
}

void OBXMLSpellCheckIgnoreListsNode::ReadRanges()
{
    const OBXMLReadNode node(mXML, "IgnoredRanges");
    if (!node.IsEntered())
        return;
    OBXMLSpellCheckIgnoreListRangeReader reader(mXML, mText.TextLength());
    reader.ReadAll("Range");
    auto& ranges = mText.SpellIgnoreLists().mIgnoredRanges;
    // An IgnoredRanges element without any usable Range still gets here, and so empties the list.
    ranges.Clear();
    for (const OBGenericRange<int>& range : reader.GetRanges())
        ranges.Add(range);
}

void OBXMLSpellCheckIgnoreListsNode::ReadWords()
{
    const OBXMLReadNode node(mXML, "IgnoredWords");
    if (!node.IsEntered())
        return;
    OBXMLSpellCheckIgnoreListWordReader reader(mXML);
    reader.ReadAll("Word");
    // The whole set is replaced, not merged. A word repeated in the file is held once, as the
    // reader gathers words in a set.
    mText.SpellIgnoreLists().mIgnoredWords = reader.GetWords();
}
