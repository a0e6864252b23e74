/*
 * Keeps a document's ignored ranges in step with edits to its text, and stores them together with
 * its ignored words.
 */
#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <vector>

void OBSpellCheckDocData::TextChanged(int offset, int delta)
{
    if (delta >= 0)
        mIgnoredRanges.AdjustForInsertion(offset, delta);
    else
        mIgnoredRanges.AdjustForDeletion(offset, offset - delta);
}

void OBSpellCheckDocData::Read(OBIStream& stream)
{
    // Ranges come before words, in the order Write puts them.
    stream.ReadObject(mIgnoredRanges);
    std::vector<std::string> words;
    stream.ReadStringSet(words);
    mIgnoredWords.insert(words.begin(), words.end());
}

void OBSpellCheckDocData::Write(OBOStream& stream) const
{
    stream.WriteObject(mIgnoredRanges);
    stream.WriteStringVector({mIgnoredWords.begin(), mIgnoredWords.end()});
}
