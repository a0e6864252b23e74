/*
 * Fills a new script with its elements, notes, revision sets, actors, macros, marks and SmartType
 * lists, and lays out title pages. InstallDefaults runs from the constructor, on lists that are
 * still empty: note definitions, revision sets and macros are appended, so a second run would
 * double them, while the SmartType lists are replaced whole. The elements go in first because the
 * first paragraph is later given the scene heading from them. BuildTitlePage and
 * BuildDefaultElements are static and take the text to work on.
 */
#include "Common/elements/OBElementDefaults.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/values/OBUnits.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// One block of the title page. Its paragraph is counted from zero over the whole page and is where
// the block's first line lands; further lines in the text are parted by return characters.
struct TitleEntry {
    std::int32_t paragraph;
    std::int32_t size;
    OBAlignment alignment;
    std::string text;
};

// The fields stand in the order in which InstallDefaults hands them to the macro's constructor.
// The spaces belong to the texts: "INT. ", a typed HOUSE and " - DAY" join to "INT. HOUSE - DAY".
struct MacroRow {
    const char* name;
    const char* text;
    const char* element;
    const char* transition;
    const char* key;
};

// The count must equal the rows, ten and ten: a larger one would leave entries of null pointers,
// which InstallDefaults would hand on as strings.
constexpr std::array<MacroRow, 20> kMacros{{
    {"INT", "INT. ", "Scene Heading", "", "0111"},
    {"EXT", "EXT. ", "Scene Heading", "", "0112"},
    {"I/E", "I/E ", "Scene Heading", "", "0113"},
    {"DAY", " - DAY", "Scene Heading", "Action", "0114"},
    {"NIGHT", " - NIGHT", "Scene Heading", "Action", "0115"},
    {"SUNRISE", " - SUNRISE", "Scene Heading", "Action", "0116"},
    {"MAGIC", " - MAGIC", "Scene Heading", "Action", "0117"},
    {"CONT", "continuing", "Parenthetical", "Dialogue", "0118"},
    {"INTER", "interrupting", "Parenthetical", "Dialogue", "0119"},
    {"", "", "", "", "0110"},
    {"CUTTO", "CUT TO:", "Transition", "Scene Heading", "1111"},
    {"FADEIN", "FADE IN:", "Action", "Scene Heading", "1112"},
    {"FADEOUT", "FADE OUT.", "Transition", "Scene Heading", "1113"},
    {"FADETO", "FADE TO:", "Transition", "Scene Heading", "1114"},
    {"DISSLV", "DISSOLVE TO:", "Transition", "Scene Heading", "1115"},
    {"BACKTO", "BACK TO:", "Transition", "Scene Heading", "1116"},
    {"MATCHCUT", "MATCH CUT TO:", "Transition", "Scene Heading", "1117"},
    {"JUMPCUT", "JUMP CUT TO:", "Transition", "Scene Heading", "1118"},
    {"FBLACK", "FADE TO BLACK.", "Transition", "", "1119"},
    {"", "", "", "", "1110"},
}};

template <class Entry> std::vector<Entry> Named(std::initializer_list<const char*> names)
{
    std::vector<Entry> entries;
    for (const char* name : names)
        entries.emplace_back(name);
    return entries;
}

void AddNoteDefinitions(OBScriptNoteMgr& notes)
{
    const std::array<std::pair<std::int32_t, char>, 3> definitions{{{84, '!'}, {253, '?'}, {254, '*'}}};
    std::int32_t id = 0;
    for (const auto& [name, marker] : definitions) {
        OBNoteMarker definition;
        definition.SetName(OBOmbrelString(name));
        definition.SetMarker(marker);
        // Incremented before use, so the ids run 1, 2, 3 in the order of the array.
        definition.SetID(++id);
        notes.GetDefinitions().push_back(definition);
    }
    notes.SetCurrentDefinitionIndex(0);
}

void AddRevisionSets(OBRevisionMgr& revisions)
{
    const std::array<OBColor, 4> colors{{{65535, 0, 0}, {0, 0, 65535}, {0, 65535, 0}, {65535, 65535, 0}}};
    for (std::int32_t id = 1; id <= 4; ++id) {
        OBRevisionObject set;
        set.SetName(OBOmbrelString(254 + id));
        set.SetID(id);
        set.SetMark("*");
        // Ids start at one and the array at zero: set 1 takes colors[0] and name number 255, set 4
        // takes colors[3] and 258.
        set.SetColor(colors[static_cast<std::size_t>(id - 1)]);
        revisions.GetRevisions().push_back(set);
    }
    revisions.SetCurrentRevisionIndex(0);
}

// Works on a copy of the settings passed in, so whatever is not set here keeps its value. A mark's
// place in the array is the index it is stored under, so the order must not change.
OBMoreContinued DefaultMoreContinued(OBMoreContinued settings)
{
    const std::array<const char*, 4> marks{"(MORE)", "(CONT'D)", "(CONTINUED)", "CONTINUED:"};
    for (std::int32_t index = 0; index < 4; ++index) {
        settings.SetMarkText(index, marks[static_cast<std::size_t>(index)]);
        settings.SetSwitch(index, 1);
    }
    return settings;
}

void FillSmartTypeLists(OBSPTextData::Stored& lists)
{
    lists.mSmartTypeTransitions = Named<OBNameObject>({"Cut To:", "Fade In:", "Fade Out.", "Fade To:",
                                                       "Dissolve To:", "Back To:", "Match Cut To:", "Jump Cut To:",
                                                       "Fade To Black."});
    lists.mSmartTypeSceneIntros = Named<OBNameObject>({"Int", "Ext", "I/E"});
    lists.mSmartTypeTimesOfDay = Named<OBNameObject>({"Day", "Night", "Afternoon", "Morning", "Evening", "Later",
                                                      "Moments Later", "Continuous", "The Next Day"});
    lists.mSmartTypeExtensions = Named<OBNameObject>({"(V.O.)", "(O.S.)", "(O.C.)", "(CONT'D)", "(SUBTITLE)"});
}

// Sets only size and alignment, for the block's own characters; typeface and indents come later
// from FormatWholePage, for the blank paragraphs as well.
void FormatEntry(OBRTText& text, const OBGenericRange<int>& range, const TitleEntry& entry)
{
    OBFontDesc font;
    font.SetSize(entry.size);
    OBParagraphDesc paragraph;
    paragraph.SetAlignment(entry.alignment);
    const OBRangeSpec spec(range.mStart, range.mEnd);
    text.SetFontDesc(font, spec, false);
    text.SetParagraphDesc(paragraph, spec);
}

void FormatWholePage(OBRTText& text)
{
    OBFontDesc font;
    font.SetName("Courier");
    OBParagraphDesc paragraph;
    paragraph.SetLeftIndent(OBInchesToPoints(1));
    // Measured from the left edge, like the left indent: on a page area 612 points wide this gives
    // 612 - 72 = 540, one inch short of the right edge.
    paragraph.SetRightIndent(text.PageAreaBounds().mDimension.mWidth - OBInchesToPoints(1));
    text.SetFontDesc(font, OBDocumentRangeSpec(), false);
    text.SetParagraphDesc(paragraph, OBDocumentRangeSpec());
}

} // namespace

void OBSPDocument::InstallDefaults()
{
    OBSPText& text = *GetSPText();
    // Lives to the end of the function, so that the elements, the lists and the first paragraph's
    // format are all set under one guard.
    OBTextUpdateGuard layoutOff(text, 0);
    OBElementList elements;
    OBScript::MakeDefaultElements(elements);
    ApplyElementList(*mScript, elements);
    BuildTitlePage(*mTitlePage, "", "", "");

    OBSPTextData::Stored& stored = text.Data().Data();
    AddNoteDefinitions(stored.mScriptNoteMgr);
    AddRevisionSets(stored.mRevisionMgr);
    OBActor::MakeDefaultActors(stored.mActors);
    for (const MacroRow& row : kMacros)
        stored.mMacros.emplace_back(row.name, row.text, row.element, row.transition, row.key);
    mScript->SetMoreContinued(DefaultMoreContinued(mScript->GetMoreContinued()));
    FillSmartTypeLists(stored);
    // With the element's formats, so that the first typed line stands at its indent.
    text.SetElement(*mScript->GetElements().GetSceneHeading(), OBRangeSpec(0), false);
    // Formatting the empty script is not a step to undo.
    Clear();
}

void OBSPDocument::BuildDefaultElements(OBSPText& text)
{
    OBElementList elements;
    OBAppendDefaultElements(elements, OBImportDefaultElements());
    ApplyElementList(text.Script(), elements);
}

void OBSPDocument::BuildTitlePage(OBRTText& text, const std::string& title, const std::string& author,
                                  const std::string& contact)
{
    text.DeleteRange(OBDocumentRangeSpec());
    // 0.2 inch is 14.4 points; the gap is kept as a whole number, 14.
    text.SetPageGap(static_cast<std::int16_t>(OBInchesToPoints(0.2)));
    text.SetFrame(OBPrintAreaInfo().GetPaperRect());
    const std::array<TitleEntry, 6> entries{{
        {4, 24, OBAlignment::Center, title.empty() ? "(Name of Project)" : title},
        {5, 18, OBAlignment::Center, author.empty() ? "by\r(Name of First Writer)" : author},
        {11, 18, OBAlignment::Center, "(Based on, If Any)"},
        {16, 18, OBAlignment::Center, "Revisions by\r(Names of Subsequent Writers,\rin Order of Work Performed)"},
        {23, 18, OBAlignment::Center, "Current Revisions by\r(Current Writer, date)"},
        {30, 14, OBAlignment::Left, contact.empty() ? "Name\rAddress\rPhone" : contact},
    }};
    std::int32_t paragraph = 0;
    for (const TitleEntry& entry : entries) {
        // Return characters that lead from the last paragraph written to this block's. The first
        // block needs 4 - 0 = 4. The second needs 5 - 4 = 1, and its placeholder holds one return,
        // so it ends in paragraph 6 and the third needs 11 - 6 = 5. A two-line author therefore
        // does not push the later blocks down.
        const std::string blanks(static_cast<std::size_t>(entry.paragraph - paragraph), '\r');
        paragraph = entry.paragraph + static_cast<std::int32_t>(std::count(entry.text.begin(), entry.text.end(), '\r'));
        // Taken before the insertion and past the blanks, so that the format covers the block
        // alone: on the emptied text the title starts at 4, and the 17 characters of its
        // placeholder end at 21.
        const std::int32_t start = text.TextLength() + static_cast<std::int32_t>(blanks.size());
        text.InsertString(blanks + entry.text, OBRangeSpec(text.TextLength()));
        FormatEntry(text, {start, text.TextLength()}, entry);
    }
    // Comes after the blocks, because a range over the whole document covers only the text present
    // when it is applied.
    FormatWholePage(text);
    text.SetSelection(OBRangeSpec(0), 0);
}
