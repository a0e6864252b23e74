/*
 * Gathers the notes of a script in the constructor and then writes them as XML, a line a step.
 * CollectNotes fills mRecords with each note's text, scene and page, and DoStep and GetStepCount
 * both work from its size. A note's definition is looked up only when its line is written.
 * Everything stays Mac OS Roman until WriteLine converts it to UTF-8.
 */
#include "Common/exporters/OBScriptNoteExporter.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFramingLines = 4;

// XML 1.0 name characters, leaving out the colon that namespaces reserve.
bool IsNameStartCharacter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD);
}

bool IsNameCharacter(char32_t c)
{
    return IsNameStartCharacter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

std::string Attribute(const std::string& name, const std::string& value)
{
    // Escaping happens here, so callers pass plain values; the name is written as given.
    return " " + name + "=\"" + OBStringUtil::EscapeMarkupAttribute(value) + "\"";
}

} // namespace

OBScriptNoteExporter::OBScriptNoteExporter(OBMultiPageText* source, const OBFileSpec& file)
    : OBExportObject(source, file), mEpisodeName(OBStringUtil::RemoveExtension(file.GetName()))
{
    if (ScriptText() != nullptr)
        CollectNotes();
}

std::string OBScriptNoteExporter::ElementName(const std::string& definitionName)
{
    if (definitionName.empty())
        return "Note";
    std::string name;
    for (const char byte : definitionName) {
        const char32_t c = OBMacRoman::ToCodePoint(static_cast<unsigned char>(byte));
        // The first character follows the stricter rule, and since each byte adds one character,
        // the name is empty only for that one: "2nd draft" becomes "_nd_draft". The bytes stay Mac
        // OS Roman.
        name += (name.empty() ? IsNameStartCharacter(c) : IsNameCharacter(c)) ? byte : '_';
    }
    return name;
}

void OBScriptNoteExporter::CollectNotes()
{
    const std::vector<std::int32_t> headings = SceneHeadingStarts();
    OBSPText& text = *ScriptText();
    for (std::int32_t offset = 0;; offset += OBTxeText::kEmbedLength) {
        // After the call the offset is used as the found note's own position, for its scene and
        // its page; the loop's increment then steps past it, so that the same note is not found
        // again.
        const OBEmbeddedRef ref = text.FindEmbeddedRef(OBSearchDirection::Forward, offset, OBScriptNote::kType);
        if (ref.IsEmpty())
            break;
        const OBScriptNote note(ref.Item());
        std::string noteText = note.Text()->GetText(OBRangeSpec(0, note.Text()->TextLength()), false, true);
        OBStringUtil::Trim(noteText, "\t\r ");
        // Counts the headings at or before the note: with headings at 0, 120 and 300, a note at
        // 150 gets 2. The search relies on SceneHeadingStarts returning them in ascending order.
        const auto scenes = std::upper_bound(headings.begin(), headings.end(), offset) - headings.begin();
        mRecords.push_back({note.GetID(), noteText, scenes > 0 ? std::to_string(scenes) : std::string(),
                            text.PageLabelAt(offset, true)});
    }
}

std::vector<std::int32_t> OBScriptNoteExporter::SceneHeadingStarts()
{
    std::vector<std::int32_t> starts;
    const std::int32_t length = SourceLength();
    for (std::int32_t start = 0; start < length;) {
        if (ElementTypeAt(start) == OBElement::kSceneHeading)
            starts.push_back(start);
        const std::int32_t end = Source()->RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark,
                                                                        OBRangeSpec(start))).mEnd;
        // Goes forward by at least one, so an empty range cannot hold the loop in place.
        start = std::max(end, start + 1);
    }
    return starts;
}

bool OBScriptNoteExporter::DoStep(std::uint32_t& line)
{
    const auto notes = static_cast<std::uint32_t>(mRecords.size());
    if (line == 0)
        WriteLine("<episode name=\"" + OBStringUtil::EscapeMarkupAttribute(mEpisodeName) + "\">");
    else if (line == 1)
        WriteLine("   <content>");
    else if (line < notes + 2) {
        const std::string note = NoteLine(mRecords[line - 2], static_cast<std::int32_t>(line - 1));
        // A note without a definition writes nothing but still uses up its step and its number,
        // which leaves a gap in the ids.
        if (!note.empty())
            WriteLine(note);
    } else if (line == notes + 2)
        WriteLine("   </content>");
    else if (line == notes + 3)
        WriteLine("</episode>");
    else
        return false;
    ++line;
    // With 2 notes the lines run from 0 to 5; after the closing tag the line is 6, equal to the
    // step count, and the export ends.
    return line < notes + kFramingLines;
}

std::uint32_t OBScriptNoteExporter::GetStepCount()
{
    return static_cast<std::uint32_t>(mRecords.size()) + kFramingLines;
}

std::string OBScriptNoteExporter::NoteLine(const Record& record, std::int32_t number) const
{
    // The script is certain to be there, because records exist only when the constructor found
    // one.
    const OBNoteMarker* definition = ScriptText()->Data().Data().mScriptNoteMgr.FindDefinitionByID(record.definitionID);
    if (definition == nullptr)
        return {};
    const char marker = definition->Marker();
    // Gives "(Scene2, P.14)", or "(Scene, P.14)" for a note ahead of the first heading; it is
    // appended to the note's text.
    const std::string place = "(Scene" + record.sceneOrdinal + ", P." + record.pageLabel + ")";
    // A marker of 0 becomes an empty attribute, since XML cannot hold a NUL.
    return "<" + ElementName(definition->GetName()) + Attribute("id", std::to_string(number)) +
           Attribute("type", marker != 0 ? std::string(1, marker) : std::string()) + Attribute("alias", "") +
           Attribute("text", record.text + place) + "/>";
}

void OBScriptNoteExporter::WriteLine(const std::string& roman)
{
    Write(OBMacRoman::ToUTF8(roman) + "\r\n");
}
