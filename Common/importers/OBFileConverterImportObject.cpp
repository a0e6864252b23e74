/*
 * Turns a converter file into script paragraphs, one record or line a step. The first step looks
 * for the signature and so settles mBinary, which sends this and later steps to ReadRecord or
 * ReadTextLine. Records bring an element code, while lines have their element worked out from
 * leading tabs, spaces and lower-case letters. Both ways end in AppendParagraph, and a malformed
 * binary file stops the import by throwing.
 */
#include "Common/importers/OBFileConverterImportObject.h"

#include "Common/elements/OBElement.h"
#include "Common/exporters/OBFileConverterExportObject.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/strings/OBRomanCharClass.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::int32_t kHeaderWords = 4;
constexpr std::int32_t kWordSize = 4;
// Ten or more leading spaces make a line a transition.
constexpr std::size_t kMostTransitionIndentBelow = 10;

bool IsConverterWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

OBFileConverterImportObject::OBFileConverterImportObject(OBSPText& target, OBIStream& input, std::string fileName)
    : OBImportObject(target, input, std::move(fileName))
{
}

std::uint32_t OBFileConverterImportObject::GetStepCount()
{
    return static_cast<std::uint32_t>(Input().GetSize());
}

bool OBFileConverterImportObject::DoStep(std::uint32_t& position)
{
    if (!mStarted) {
        mStarted = true;
        ReadSignature();
    }
    // The signature and header may have used up the whole stream, and an empty file has nothing to
    // read either.
    if (!Input().AtEnd()) {
        if (mBinary)
            ReadRecord();
        else
            ReadTextLine();
    }
    position = static_cast<std::uint32_t>(Input().GetPosition());
    return !Input().AtEnd();
}

void OBFileConverterImportObject::Refuse(const std::string& reason) const
{
    throw OBException("This converter file is damaged: " + reason + ".", 0);
}

std::uint32_t OBFileConverterImportObject::ReadWord()
{
    unsigned char bytes[kWordSize];
    Input().ReadBytes(bytes, kWordSize);
    // The first byte is the highest: 00 00 01 02 gives 258.
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

void OBFileConverterImportObject::ReadSignature()
{
    OBIStream& input = Input();
    if (input.GetRemaining() < kWordSize || ReadWord() != OBFileConverterExportObject::kSignature) {
        // Without a signature these bytes belong to the first line of text, so they are read
        // again.
        input.Rewind();
        return;
    }
    mBinary = true;
    if (input.GetRemaining() < kHeaderWords * kWordSize)
        Refuse("its header is cut off");
    for (int word = 0; word < kHeaderWords; ++word)
        ReadWord();
}

void OBFileConverterImportObject::ReadRecord()
{
    OBIStream& input = Input();
    if (input.GetRemaining() < 2 * kWordSize)
        Refuse("a record is cut off");
    const std::uint32_t type = ReadWord();
    const auto length = static_cast<std::int32_t>(ReadWord());
    // A length with its top bit set turns negative in the cast and is refused here, before it can
    // move the position or size the buffer.
    if (length < 0 || length > input.GetRemaining())
        Refuse("a record runs past the end of the file");
    if (type != OBFileConverterExportObject::kParagraphRecord) {
        input.SetPosition(input.GetPosition() + length);
        return;
    }
    if (length < kWordSize)
        Refuse("a paragraph's record has no element code");
    const auto code = static_cast<std::int32_t>(ReadWord());
    // The length counts the four-byte element code, so a length of 14 leaves 10 bytes of text.
    std::string text(static_cast<std::size_t>(length - kWordSize), '\0');
    input.ReadBytes(text.data(), static_cast<std::int32_t>(text.size()));
    // A zero byte ends the paragraph's text.
    text.resize(std::min(text.size(), text.find('\0')));
    AppendParagraph(OBFileConverterExportObject::ElementType(code), text);
}

void OBFileConverterImportObject::ReadTextLine()
{
    OBIStream& input = Input();
    std::string line;
    line.reserve(256);
    while (!input.AtEnd()) {
        char c = '\0';
        input.ReadBytes(&c, 1);
        line += c;
        // The return stays in the line, so that AppendParagraph sees a finished paragraph.
        if (c == '\r')
            break;
    }
    if (!std::all_of(line.begin(), line.end(), IsConverterWhiteSpace))
        ImportIndentedLine(std::move(line));
}

void OBFileConverterImportObject::ImportIndentedLine(std::string line)
{
    std::int32_t type = OBElement::kGeneral;
    std::size_t removed = 0;
    // The longest run of tabs is tested first, since a line with three also starts with one and
    // two.
    if (line.starts_with("\t\t\t")) {
        type = OBElement::kCharacter, removed = 3;
    } else if (line.starts_with("\t\t")) {
        type = OBElement::kParenthetical, removed = 2;
    } else if (line.starts_with("\t")) {
        type = OBElement::kDialogue, removed = 1;
    } else {
        // Reached without a leading tab: twelve spaces before CUT TO: give a transition, four
        // before He sits. give action for its lower-case letters, and INT. HOUSE gives a scene
        // heading.
        removed = std::min(line.find_first_not_of(' '), line.size());
        if (removed >= kMostTransitionIndentBelow)
            type = OBElement::kTransition;
        else if (std::any_of(line.begin(), line.end(), OBStringUtil::IsRomanLowerCase))
            type = OBElement::kAction;
        else
            type = OBElement::kSceneHeading;
    }
    AppendParagraph(type, line.substr(removed));
}
