/*
 * Walks the embedded objects of a text by ordinal, unpacks the data of each one that qualifies and
 * puts a new object at the same offset. Note texts and headers arrive as engine file images, which
 * are first loaded into temporary texts. A note's text goes through the same walk before it is put
 * into the new note, so conversion runs from the innermost note outwards. A header has its fields
 * converted and its paragraphs inset before it is assigned to the script.
 */
#include "Common/file-formats/older-binary/O4EmbeddedConversions.h"

#include "Common/file-formats/older-binary/O4HeaderEmbeddedRef.h"
#include "Common/file-formats/older-binary/O4HeaderText.h"
#include "Common/file-formats/older-binary/O4ScriptNoteEmbeddedRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeModes.h"
#include "text-engine/txeStyleRunSearch.h"

#include <algorithm>
#include <optional>

namespace {

// The script's objects may hold objects that hold none.
constexpr int kDeepestNoteText = 2;
// Kinds 1 to 5, both ends included, count as header fields.
constexpr std::int32_t kFirstFieldKind = 1;
constexpr std::int32_t kLastFieldKind = 5;
// An embedded object takes up two text offsets: one at offset 10 is deleted as the range 10 to 12.
constexpr std::int32_t kEmbeddedRunLength = 2;
constexpr std::int32_t kHeaderInset = 36;

// One object as found by a search. The data handle is the one from the engine's record, not a
// copy, so it is unpacked before the object's run is deleted.
struct OlderEmbed {
    std::int32_t offset = 0;
    std::int32_t kind = 0;
    txeMemory data = kTxeNoMemory;
};

// The n-th embedded object of the whole text (from 1) that carries data; none past the last.
std::optional<OlderEmbed> NthOlderEmbed(OBTxeText& text, std::int32_t n)
{
    const txeOffsetPair whole{0, text.TextLength()};
    if (whole.end == 0)
        return std::nullopt;
    OlderEmbed embed;
    txeStyleRecord style{};
    const txeMemory item = txeFindNthEmbedRun(text.EngineDocument(), &whole, n, &embed.offset, &style);
    if (item == kTxeNoMemory)
        return std::nullopt;
    txeEmbedObject record{};
    txeGetRecord(item, 0, &record);
    embed.kind = txeEmbedKind(record);
    embed.data = record.data;
    return embed;
}

// Deletes first, so that the new object goes in at the very offset the old one had. One object
// replaces one object, and the callers rely on this when they go on to the next ordinal without
// searching again from the start.
void ReplaceEmbed(OBTxeText& text, std::int32_t offset, const OBEmbeddedRef& replacement)
{
    const txeOffsetPair run{offset, offset + kEmbeddedRunLength};
    txeDeleteRange(text.EngineDocument(), &run, kTxeDrawNone);
    text.InsertEmbeddedRef(replacement, offset);
}

// Builds a text that stands apart from the script. An empty image gives an empty text without
// calling the engine's reader.
std::unique_ptr<OBTxeText> TextFromImage(const std::vector<std::uint8_t>& image)
{
    auto text = std::make_unique<OBTxeText>(nullptr, nullptr);
    if (image.empty())
        return text;
    OBMemObject memory;
    memory.Write(image.data(), static_cast<std::int32_t>(image.size()));
    // Reading has to begin at the first byte, not where the writing stopped.
    memory.SetPosition(0);
    OBIStream stream(memory);
    text->ReadEngineFile(stream);
    return text;
}

// Declared ahead because NoteOf and this function call each other, once for each level of nesting.
void ConvertNotesAt(OBTxeText& text, const std::vector<OBNoteMarker>& definitions, int depth);

// The note shows its definition's marker; the definition that carries it is the note's kind, whatever ID the older
// file gave it.
std::int32_t DefinitionID(const O4ScriptNoteEmbeddedRef& record, const std::vector<OBNoteMarker>& definitions)
{
    const char marker = static_cast<char>(record.c);
    // The first match wins: if definitions 3 and 7 both show '*', in that order, a '*' note gets
    // ID 3. Without a match the record's own ID stays.
    const auto shown = std::find_if(definitions.begin(), definitions.end(),
                                    [marker](const OBNoteMarker& definition) { return definition.Marker() == marker; });
    return shown == definitions.end() ? record.d : shown->GetID();
}

OBScriptNote NoteOf(const O4ScriptNoteEmbeddedRef& record, const std::vector<OBNoteMarker>& definitions, int depth)
{
    const std::unique_ptr<OBTxeText> noteText = TextFromImage(record.image);
    // The depth passed in is that of the text the note stands in, so the note's own text lies one
    // deeper. Its inner notes must be converted before SetText hands the text over.
    ConvertNotesAt(*noteText, definitions, depth + 1);
    OBScriptNote note(DefinitionID(record, definitions), static_cast<char>(record.c));
    note.SetRect({record.bounds.left, record.bounds.top, record.bounds.right, record.bounds.bottom});
    note.SetText(*noteText);
    return note;
}

void ConvertNotesAt(OBTxeText& text, const std::vector<OBNoteMarker>& definitions, int depth)
{
    for (std::int32_t n = 1;; ++n) {
        const std::optional<OlderEmbed> embed = NthOlderEmbed(text, n);
        if (!embed)
            return;
        if (embed->data == kTxeNoMemory)
            continue;
        // The kind comes first in the packed data, so the base record is enough to tell a note
        // from other objects; the same data is unpacked again as a full note record below.
        O4EmbeddedRef head;
        head.Unpack(embed->data);
        if (head.kind != kO4ScriptNoteKind)
            continue;
        // A note in the script's text is met at depth 0 and a note inside it at depth 1; a note
        // inside that one is met at depth 2 and raises. Other objects at that depth are passed
        // over.
        if (depth >= kDeepestNoteText)
            OBThrowCorruptedFile();
        O4ScriptNoteEmbeddedRef record;
        record.Unpack(embed->data);
        ReplaceEmbed(text, embed->offset, NoteOf(record, definitions, depth));
    }
}

// Moves each paragraph in by 36 on both sides and clears its first indent: a left indent of 10
// becomes 46 and a right indent of 400 becomes 364.
void InsetParagraphs(OBTxeText& text)
{
    for (std::int32_t offset = 0; offset < text.TextLength();) {
        const OBGenericRange<int> paragraph = text.ParagraphRangeAt(offset);
        const OBRangeSpec range(paragraph.mStart, paragraph.mEnd);
        const OBParagraphDesc current = text.GetParagraphDesc(range);
        OBParagraphDesc inset;
        inset.SetFirstIndent(0);
        inset.SetLeftIndent(current.GetLeftIndent() + kHeaderInset);
        inset.SetRightIndent(current.GetRightIndent() - kHeaderInset);
        text.SetParagraphDesc(inset, range);
        // Steps at least one offset forward, so a paragraph range that does not reach past the
        // current offset cannot stall the loop.
        offset = std::max(paragraph.mEnd, offset + 1);
    }
}

} // namespace

// The given text counts as depth 0, whichever text it is.
void ConvertEmbeddedNotes(OBTxeText& text, const std::vector<OBNoteMarker>& definitions)
{
    ConvertNotesAt(text, definitions, 0);
}

void ConvertHeaderFields(OBTxeText& text)
{
    for (std::int32_t n = 1;; ++n) {
        const std::optional<OlderEmbed> embed = NthOlderEmbed(text, n);
        if (!embed)
            return;
        // The kind tested here, and passed to the new object, is the one in the engine's embed
        // record; the kind packed in the object's data, which tells notes apart, is not consulted.
        if (embed->kind < kFirstFieldKind || embed->kind > kLastFieldKind)
            continue;
        // The engine keeps no data for some of these kinds; such a field keeps its kind without a name.
        O4HeaderEmbeddedRef field;
        if (embed->data != kTxeNoMemory)
            field.Unpack(embed->data);
        ReplaceEmbed(text, embed->offset, OBEmbeddedHeaderObject(field.fieldName, embed->kind));
    }
}

// Does all its work on a temporary text, so data that raises during loading or conversion leaves
// the script's header as it was. HeaderChanged comes last, once the new text is in place.
void ConvertHeaderText(OBSPText& text, const O4HeaderText& record)
{
    const std::unique_ptr<OBTxeText> header = TextFromImage(record.image);
    ConvertHeaderFields(*header);
    InsetParagraphs(*header);
    OBHeaderMgr& headers = text.HeaderMgr();
    headers.HeaderText().Assign(*header);
    headers.HeaderChanged();
}
