/*
 * Holds the words in memory as Mac OS Roman, in file order and without repeats, and writes them
 * out as UTF-8. The constructor settles whether the dictionary is open, and a closed one ignores
 * every change. A change goes first to the list, then to the speller if one was taught, and last
 * to the file, which is rewritten whole.
 */
#include "Core/Macintosh/text-services/OBProxUserDictionary.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "platform/spelling/LinguisticSpeller.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <unordered_set>

OBProxUserDictionary::OBProxUserDictionary(const std::filesystem::path& folder) : mFile(folder / kFileName)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return;
    if (!std::filesystem::exists(mFile, error)) {
        // The exists call answers false for a missing file and for a failed look, so the error is
        // tested before a new file is made. Saving the empty list creates it, and the dictionary
        // opens only if that worked.
        mOpen = !error && Save();
        return;
    }
    mOpen = Load();
}

bool OBProxUserDictionary::Load()
{
    std::string bytes;
    try {
        // Never waits on a pipe, and never holds more than a user's words can come to.
        bytes = OBPosixPath::ReadRegularFile(mFile.string(), kMostBytes);
    } catch (const OBFileException&) {
        return false;
    }
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // In a file with CRLF line ends getline leaves "word\r"; without this the return would
        // become part of the word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const OBMacRoman::Conversion roman = OBMacRoman::FromUTF8(line);
        // A word we cannot hold would be lost at the next save.
        if (roman.replaced != 0)
            return false;
        // Blank lines and repeats are dropped, and the first of equal words keeps its place.
        if (!roman.text.empty() && seen.insert(roman.text).second)
            words.push_back(roman.text);
    }
    // Replaced only after every line has converted, so a failed load leaves the list empty.
    mWords = std::move(words);
    return true;
}

void OBProxUserDictionary::Teach(LinguisticSpeller& speller)
{
    // The pointer is kept but not owned: the speller must outlive every later change to the words.
    mSpeller = &speller;
    for (const std::string& word : mWords)
        speller.AddWord(word);
}

bool OBProxUserDictionary::Holds(const std::string& word) const
{
    return std::find(mWords.begin(), mWords.end(), word) != mWords.end();
}

bool OBProxUserDictionary::AddWord(const std::string& word)
{
    const std::string learnt = OBSpellCheckEngineImp::LearnedForm(word);
    // An empty or already held word counts as success while the dictionary is open; a closed one
    // answers false for any word.
    if (!mOpen || learnt.empty() || Holds(learnt))
        return mOpen;
    // Added before the save, so after a failed save the word is still in the list and the next
    // save that works writes it too.
    mWords.push_back(learnt);
    if (mSpeller != nullptr)
        mSpeller->AddWord(learnt);
    return Save();
}

void OBProxUserDictionary::RemoveWord(const std::string& word)
{
    if (!mOpen || !Holds(word))
        return;
    // Holds has just found the word, so find cannot give end(), which erase must not be passed.
    // One erase is enough, as the list has no repeats.
    mWords.erase(std::find(mWords.begin(), mWords.end(), word));
    if (mSpeller != nullptr)
        mSpeller->RemoveWord(word);
    Save();
}

void OBProxUserDictionary::SetWords(const std::vector<std::string>& words)
{
    if (!mOpen)
        return;
    // The old words are taken from the speller before the list is cleared, as the list is the only
    // record of them. Going from {a, b} to {b, c} removes a and b, then teaches b and c.
    if (mSpeller != nullptr)
        for (const std::string& word : mWords)
            mSpeller->RemoveWord(word);
    mWords.clear();
    for (const std::string& word : words) {
        const std::string learnt = OBSpellCheckEngineImp::LearnedForm(word);
        // Tested after trimming, since two different entries can come down to the same word.
        if (!learnt.empty() && !Holds(learnt)) {
            mWords.push_back(learnt);
            if (mSpeller != nullptr)
                mSpeller->AddWord(learnt);
        }
    }
    Save();
}

bool OBProxUserDictionary::Save() const
{
    std::ostringstream lines;
    for (const std::string& word : mWords)
        lines << OBMacRoman::ToUTF8(word) << '\n';
    const std::string bytes = lines.str();
    try {
        OBAtomicFileWriter writer(mFile.string());
        writer.Write(bytes.data(), bytes.size());
        writer.Commit(OBFileReplace::kExisting);
        return true;
    } catch (const OBException&) {
        // The words stay learnt for this run; the file keeps what it held.
        return false;
    }
}
