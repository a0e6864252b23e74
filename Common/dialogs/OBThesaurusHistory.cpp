/*
 * Erases an equal word before inserting, so a repeated look-up at ten words pushes no other word
 * out.
 */
#include "Common/dialogs/OBThesaurusHistory.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

void OBThesaurusHistory::Add(const std::string& word)
{
    std::erase_if(mWords, [&](const std::string& earlier) { return OBStringUtil::EqualNoCase(earlier, word); });
    mWords.insert(mWords.begin(), word);
    if (mWords.size() > kMostWords)
        mWords.resize(kMostWords);
}
