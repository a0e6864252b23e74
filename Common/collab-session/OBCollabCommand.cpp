/*
 * Turns a received payload into a closure that replays one edit. Parse reads the sender's
 * selection and the operation's name, finds the name in kOperations and lets that row's reader
 * take the arguments through an ArgumentReader. The reader returns a lambda owning those
 * arguments, and the edit itself runs only when Perform calls it. The order in which a reader
 * takes its arguments is the payload's format, so it must match the sender's. Ranges are checked
 * against the text as it stands during Parse, so Perform has to follow before the text changes.
 */
#include "Common/collab-session/OBCollabCommand.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace {

// What is not there to read, read wrong, or reaches outside the text.
class BadCommand {};

// Reads the operation's arguments, each checked as it comes.
class ArgumentReader {
public:
    ArgumentReader(OBIStream& stream, OBSPText& text) : mStream(stream), mText(text) {}

    // Two bytes have to be left for a flag, against four for a number.
    bool Flag()
    {
        Require(2);
        bool flag = false;
        mStream.ReadBool(flag);
        return flag;
    }
    std::int32_t Long()
    {
        Require(4);
        std::int32_t value = 0;
        mStream.ReadLong(value);
        return value;
    }
    std::string String()
    {
        Require(4);
        std::string text;
        mStream.ReadString(text);
        return text;
    }
    // Used for keys and typed text, where an empty string leaves nothing to replay; String lets an
    // empty one through, as SetText may replace a range with nothing.
    OBString NonEmptyString()
    {
        Require(4);
        OBString text;
        mStream.ReadStringNonEmpty(text);
        if (text.empty())
            throw BadCommand();
        return text;
    }
    // Inside the text: 0 <= start <= end <= length.
    OBGenericRange<int> Range()
    {
        const std::int32_t start = Long();
        const std::int32_t end = Long();
        // With a text of length 10, (3, 3) and (10, 10) pass as insertion points, while (5, 4) and
        // (3, 11) are refused.
        if (start < 0 || start > end || end > mText.TextLength())
            throw BadCommand();
        return {start, end};
    }
    template <class Object> Object Read()
    {
        Object object;
        ReadInto(object);
        return object;
    }
    void ReadInto(OBStreamObject& object)
    {
        Require(4);
        mStream.ReadObject(object);
    }
    OBColor Color()
    {
        Require(4);
        OBColor color;
        color.Read(mStream);
        return color;
    }
    // A byte count, then that many bytes.
    std::shared_ptr<OBMemObject> Block()
    {
        return BlockOf(Count(), false);
    }
    // A framed object's bytes, its frame included, as a block the text reads scraps from.
    std::shared_ptr<OBMemObject> FramedBlock()
    {
        return BlockOf(Count(), true);
    }
    // A scrap of a kind the text knows, read whole from the block; the block is left to be read again.
    std::shared_ptr<OBTxeScrapBase> Scrap(OBMemObject& block)
    {
        std::shared_ptr<OBTxeScrapBase> scrap = mText.ReadScrap(block);
        block.SetPosition(0);
        return scrap;
    }
    OBSPText& Text() const { return mText; }

private:
    // The sign is tested before BlockOf converts the count to an unsigned size, and Require limits
    // it to the bytes left, so a huge count in a short payload is refused before memory is taken
    // for it.
    std::int32_t Count()
    {
        const std::int32_t count = Long();
        if (count < 0)
            throw BadCommand();
        Require(count);
        return count;
    }
    // Copies the bytes into a memory object of its own, rewound for reading. When framed, the
    // count that Count has just consumed is written back in front, so the object looks as it did
    // in the stream: a count of 20 gives a block of 24 bytes.
    std::shared_ptr<OBMemObject> BlockOf(std::int32_t count, bool framed)
    {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        mStream.ReadBytes(bytes.data(), count);
        auto block = std::make_shared<OBMemObject>();
        if (framed)
            OBOStream(*block).WriteLong(count);
        block->Write(bytes.data(), count);
        block->SetPosition(0);
        return block;
    }
    // Checked before a read, so that a short payload ends as BadCommand. Strings, objects and
    // colours ask only for their first four bytes here; an OBException from reading the rest also
    // ends in Parse.
    void Require(std::int32_t count) const
    {
        if (mStream.GetSize() - mStream.GetPosition() < count)
            throw BadCommand();
    }

    // Both are borrowed, and the stream lives only as long as Parse runs, so an operation must not
    // capture the reader.
    OBIStream& mStream;
    OBSPText& mText;
};

using Operation = std::function<void(OBSPText&)>;
using OperationReader = Operation (*)(ArgumentReader&);

// The three flags come in the fixed order command, shift, option, ahead of the key's name.
Operation CharTyped(ArgumentReader& in)
{
    const bool command = in.Flag();
    const bool shift = in.Flag();
    const bool option = in.Flag();
    const std::string name = in.NonEmptyString();
    return [=](OBSPText& text) {
        // The event is built at replay time and carries the receiver's clock, not the time at
        // which the sender pressed the key.
        OBKeyEvent event(command, shift, option, OBClock::Current(), OBKey(name));
        text.HandleKey(event);
    };
}

Operation TypeText(ArgumentReader& in)
{
    const std::string typed = in.NonEmptyString();
    return [=](OBSPText& text) { text.TypeText(typed); };
}

// Quotes travel straight; a text that uses smart quotes curls them as typing would.
Operation SetText(ArgumentReader& in)
{
    const std::string inserted = in.String();
    const OBGenericRange<int> range = in.Range();
    const bool draw = in.Flag();
    return [=](OBSPText& text) {
        // The captured string is const, so the quotes are curled in a copy. The setting is looked
        // up at replay, which makes the receiver's script decide.
        std::string shown = inserted;
        if (text.UsesSmartQuotes())
            OBStringUtil::SmartenQuotes(shown.begin(), shown.end());
        text.InsertText(shown, OBRangeSpec(range), draw, false);
        text.ScrollToRange(1, text.GetSelectionRange());
    };
}

Operation DeleteText(ArgumentReader& in)
{
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.DeleteText(OBRangeSpec(range)); };
}

Operation ApplyElement(ArgumentReader& in)
{
    const OBElement element = in.Read<OBElement>();
    const OBGenericRange<int> range = in.Range();
    const bool skipParentheses = in.Flag();
    return [=](OBSPText& text) { text.SetElement(element, OBRangeSpec(range), skipParentheses); };
}

Operation ParagraphDesc(ArgumentReader& in)
{
    const OBParagraphDesc desc = in.Read<OBParagraphDesc>();
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.SetParagraphDesc(desc, OBRangeSpec(range)); };
}

Operation FontDesc(ArgumentReader& in)
{
    const OBFontDesc desc = in.Read<OBFontDesc>();
    const OBGenericRange<int> range = in.Range();
    const bool undoable = in.Flag();
    return [=](OBSPText& text) { text.SetFontDesc(desc, OBRangeSpec(range), undoable); };
}

Operation TheFontDesc(ArgumentReader& in)
{
    const OBFontDesc desc = in.Read<OBFontDesc>();
    const OBGenericRange<int> range = in.Range();
    // The flag is part of the payload but ApplyFontDesc takes none, so it is read and dropped. A
    // payload that ends before it is still refused.
    in.Flag();
    return [=](OBSPText& text) { text.ApplyFontDesc(desc, OBRangeSpec(range)); };
}

// The setter is a template argument and not a captured value, so each instance is a plain function
// that fits the table's pointer type.
template <void (OBSPText::*Set)(const OBColor&)> Operation SetColor(ArgumentReader& in)
{
    const OBColor color = in.Color();
    return [=](OBSPText& text) { (text.*Set)(color); };
}

// The same scheme as SetColor, for settings that take a bool.
template <void (OBSPText::*Set)(bool)> Operation SetFlag(ArgumentReader& in)
{
    const bool flag = in.Flag();
    return [=](OBSPText& text) { (text.*Set)(flag); };
}

// A styled text pasted: read into a text of its own first.
Operation PasteText(ArgumentReader& in)
{
    // std::function needs a closure that can be copied, so the text sits behind a shared pointer
    // and copies of the command share it.
    auto source = std::make_shared<OBTxeText>(nullptr, nullptr);
    in.ReadInto(*source);
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.PasteText(*source, OBRangeSpec(range)); };
}

Operation SetStyleSheetID(ArgumentReader& in)
{
    const OBStyleSheetID id = in.Read<OBStyleSheetID>();
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.SetStyleSheetID(id, OBRangeSpec(range)); };
}

// A scrap copied from a script: paragraphs with their elements, pasted as the holder's paste went.
Operation ScrapPaste(ArgumentReader& in)
{
    const std::shared_ptr<OBMemObject> block = in.FramedBlock();
    const std::shared_ptr<OBTxeScrapBase> scrap = in.Scrap(*block);
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.ScrapPaste(*scrap, OBRangeSpec(range)); };
}

Operation ScrapMemoryPaste(ArgumentReader& in)
{
    const std::shared_ptr<OBMemObject> block = in.Block();
    // The scrap is thrown away. Reading it here tries the block during Parse, so an OBException
    // from it rejects the command before anything runs; the paste later reads the rewound block
    // again.
    in.Scrap(*block);
    const OBGenericRange<int> range = in.Range();
    return [=](OBSPText& text) { text.ScrapMemoryPaste(*block, OBRangeSpec(range)); };
}

Operation InsertDualDialogue(ArgumentReader& in)
{
    const std::int32_t position = in.Long();
    // The receiver's own script is asked whether a dual dialogue can be made there, since the
    // sender's word alone says nothing about this text.
    if (!OBEmbeddedDualDialogue::CanMakeFromCharacter(in.Text(), position))
        throw BadCommand();
    return [=](OBSPText& text) { text.InsertDualDialogue(position); };
}

// The object travels with the command; the one the receiver's script holds at the position is expanded.
Operation ExpandDualDialogue(ArgumentReader& in)
{
    OBEmbeddedDualDialogue sent(nullptr);
    // Reading the object is also what brings the stream to the position that follows it.
    in.ReadInto(sent);
    const std::int32_t position = in.Long();
    OBSPText& script = in.Text();
    // The position names a character and not a gap, so unlike a range's end it must stay below the
    // length: 0 to 9 in a text of 10. The bounds come first because EmbeddedRefAt is asked only
    // about a position inside the text.
    if (position < 0 || position >= script.TextLength() ||
        script.EmbeddedRefAt(position).Type() != OBEmbeddedDualDialogue::kType)
        throw BadCommand();
    return [=](OBSPText& text) { text.ExpandDualDialogue(position); };
}

// The names are what the payload carries, so renaming one breaks the exchange with other
// participants. A new operation needs a reader, a row and a larger size. The size must equal the
// number of rows: a spare row would have an empty name and a null reader, and an empty operation
// name would find it.
constexpr std::array<std::pair<std::string_view, OperationReader>, 19> kOperations{{
    {"CharTyped", &CharTyped},
    {"TypeText", &TypeText},
    {"SetText", &SetText},
    {"DeleteText", &DeleteText},
    {"ApplyElement", &ApplyElement},
    {"ParagraphDesc", &ParagraphDesc},
    {"FontDesc", &FontDesc},
    {"TheFontDesc", &TheFontDesc},
    {"BackgroundColor", &SetColor<&OBSPText::SetBackgroundColor>},
    {"ForegroundColor", &SetColor<&OBSPText::SetForegroundColor>},
    {"InvisiblesColor", &SetColor<&OBSPText::SetInvisiblesColor>},
    {"SmartQuotes", &SetFlag<&OBSPText::SetSmartQuotes>},
    {"ShowInvisibles", &SetFlag<&OBSPText::SetShowInvisibles>},
    {"PasteText", &PasteText},
    {"SetStyleSheetID", &SetStyleSheetID},
    {"ScrapPaste", &ScrapPaste},
    {"ScrapMemoryPaste", &ScrapMemoryPaste},
    {"InsertDualDialogue", &InsertDualDialogue},
    {"ExpandDualDialogue", &ExpandDualDialogue},
}};

// Names must match exactly; an unknown one throws, which Parse turns into no command.
OperationReader ReaderOf(std::string_view name)
{
    for (const auto& [known, reader] : kOperations)
        if (known == name)
            return reader;
    throw BadCommand();
}

} // namespace

// The selection, then the token framed: its length, its name and its arguments.
std::optional<OBCollabCommand> OBCollabCommand::Parse(const std::string& payload, OBSPText& text)
{
    OBMemObject memory;
    memory.Write(payload.data(), static_cast<std::int32_t>(payload.size()));
    memory.SetPosition(0);
    OBIStream stream(memory);
    ArgumentReader in(stream, text);
    try {
        const OBGenericRange<int> selection = in.Range();
        // The token's length is read only to step over it, as each argument is checked on its own.
        in.Long();
        const OperationReader reader = ReaderOf(in.String());
        // The selection is passed on beside the operation and not applied here. Bytes left over
        // after the arguments are not looked at.
        return OBCollabCommand(selection, reader(in));
    } catch (const BadCommand&) {
    } catch (const OBException&) {
    }
    // Both kinds of failure arrive here, so the caller sees a single outcome for a bad payload.
    return std::nullopt;
}
