/*
 * Looks up names by their beginning in a file that opens with a table of 26 offsets, one a letter.
 * FindNames checks the text, opens the installed file and hands it to FindNamesIn, which reads and
 * checks the table, takes the byte range of the first letter and goes through its names in turn,
 * unscrambling each before comparing it. Damage found on the way throws, so the caller never gets
 * a partial list.
 */
#include "Common/dialogs/OBNameDatabase.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringUtil.h"

namespace {

// A letter from A to Z after upper-casing, as an index from 0; -1 for anything else.
int NameDatabaseLetterOf(char first)
{
    std::string letter(1, first);
    OBStringUtil::ToUpper(letter);
    // "c" gives 2 and "7" gives -1.
    return letter[0] >= 'A' && letter[0] <= 'Z' ? letter[0] - 'A' : -1;
}

// Where a letter's names end: the next later letter that has names, else the end of the file.
std::int32_t NameDatabaseRangeEnd(const OBNameDatabase& index, int letter, std::int32_t fileSize)
{
    // Letters without names are passed over, as their -1 is no position. With A at 108, B without
    // names and C at 300, the names of A end at 300.
    for (int later = letter + 1; later < OBNameDatabase::kLetterCount; ++later) {
        if (index.GetOffset(later) != OBNameDatabase::kNoNames)
            return index.GetOffset(later);
    }
    return fileSize;
}

// Each offset must point past the index and into the file.
void CheckNameDatabaseIndex(const OBNameDatabase& index, std::int32_t fileSize)
{
    for (int letter = 0; letter < OBNameDatabase::kLetterCount; ++letter) {
        const std::int32_t offset = index.GetOffset(letter);
        // The lowest offset allowed is 108, which is 4 + 26 * 4. An offset equal to the file size
        // still passes.
        if (offset != OBNameDatabase::kNoNames && (offset < OBNameDatabase::kIndexSize || offset > fileSize))
            OBThrowCorruptedFile();
    }
}

class StNameDatabaseWatchCursor {
public:
    StNameDatabaseWatchCursor() { OBUserInteraction::Get().ShowWatchCursor(true); }
    // Runs on every way out of the search, exceptions included, so the watch cursor doesn't stay
    // on.
    ~StNameDatabaseWatchCursor() { OBUserInteraction::Get().ShowWatchCursor(false); }
    StNameDatabaseWatchCursor(const StNameDatabaseWatchCursor&) = delete;
    StNameDatabaseWatchCursor& operator=(const StNameDatabaseWatchCursor&) = delete;
};

} // namespace

OBNameDatabase::OBNameDatabase()
{
    mOffsets.fill(kNoNames);
}

void OBNameDatabase::Read(OBIStream& stream)
{
    for (std::int32_t& offset : mOffsets)
        stream.ReadLong(offset);
}

void OBNameDatabase::Write(OBOStream& stream) const
{
    for (const std::int32_t offset : mOffsets)
        stream.WriteLong(offset);
}

std::string OBNameDatabase::Scramble(std::string name)
{
    for (char& byte : name)
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ kScrambleKey);
    return name;
}

std::vector<std::string> OBNameDatabase::FindNames(const std::string& text)
{
    if (text.empty())
        return {};
    const StNameDatabaseWatchCursor watch;
    // Tested before the file is looked for, so a text such as "7up" beeps even when the database
    // is missing.
    if (NameDatabaseLetterOf(text[0]) < 0) {
        OBUserLiason::Get().Beep(10);
        return {};
    }
    const OBFileSpec spec(OBDirectoryFactory::Get().GetDataFolder().GetPath() + "Names/Name Database.obdat");
    if (!spec.Exists())
        throw OBPathNotFoundException("The name database " + spec.GetPath() + " is missing");
    OBFileStream file(OBFile(spec), OBFileStreamMode::kRead);
    file.RequireOpen();
    OBIStream stream(file);
    return FindNamesIn(stream, text);
}

std::vector<std::string> OBNameDatabase::FindNamesIn(OBIStream& stream, const std::string& text)
{
    const int letter = text.empty() ? -1 : NameDatabaseLetterOf(text[0]);
    if (letter < 0)
        return {};
    std::string wanted = text;
    OBStringUtil::ToUpper(wanted);

    OBNameDatabase index;
    // Offsets count from the start of the stream, so reading begins there wherever an earlier
    // search stopped.
    stream.SetPosition(0);
    stream.ReadObject(index);
    const std::int32_t fileSize = stream.GetSize();
    // The framed index must take up exactly 108 bytes; a different length means that this is not
    // the expected table.
    if (stream.GetPosition() != kIndexSize)
        OBThrowCorruptedFile();
    CheckNameDatabaseIndex(index, fileSize);

    const std::int32_t start = index.GetOffset(letter);
    if (start == kNoNames)
        return {};
    const std::int32_t end = NameDatabaseRangeEnd(index, letter, fileSize);
    // Happens when the offsets don't rise with the letters, for example A at 300 and B at 200.
    if (end < start)
        OBThrowCorruptedFile();

    std::vector<std::string> found;
    stream.SetPosition(start);
    while (stream.GetPosition() < end) {
        std::string name;
        stream.ReadString(name);
        // A name running into the next letter's group was not written by the generator.
        if (stream.GetPosition() > end || name.empty())
            OBThrowCorruptedFile();
        name = Scramble(std::move(name));
        // Only the part as long as the text is compared, in upper case: for "jo", "John" is cut to
        // "Jo" and matches "JO", while "Jane" gives "JA" and doesn't. The name itself keeps its
        // stored capitals.
        std::string beginning = name.substr(0, wanted.size());
        OBStringUtil::ToUpper(beginning);
        if (name.size() >= wanted.size() && beginning == wanted)
            found.push_back(std::move(name));
    }
    return found;
}
