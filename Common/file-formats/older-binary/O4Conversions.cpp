/*
 * Turns the records of the older binary format into the data of a current script. Each Convert
 * function takes one record or array and fills one part of the text, its script or its stored
 * data, except that title page texts and dual dialogue positions are returned to the caller.
 * Arrays are mapped record by record in their order. Where the target is filled through its own
 * Read, HandOver writes the data to memory and lets the target read it back. Element names pass
 * through O4NewElementName both where they are defined and where they are referred to, so that the
 * references still match.
 */
#include "Common/file-formats/older-binary/O4Conversions.h"

#include "Common/elements/OBElementList.h"
#include "Common/file-formats/older-binary/O4DeletionDataObject.h"
#include "Common/file-formats/older-binary/O4DocumentPref.h"
#include "Common/file-formats/older-binary/O4DualDialogObject.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4LockedDataObject.h"
#include "Common/file-formats/older-binary/O4MacroName.h"
#include "Common/file-formats/older-binary/O4MoreContinued.h"
#include "Common/file-formats/older-binary/O4NameObject.h"
#include "Common/file-formats/older-binary/O4NoteMarker.h"
#include "Common/file-formats/older-binary/O4OmbrelData.h"
#include "Common/file-formats/older-binary/O4PageLayout.h"
#include "Common/file-formats/older-binary/O4ParDataObject.h"
#include "Common/file-formats/older-binary/O4RevisionObject.h"
#include "Common/file-formats/older-binary/O4TitlePageObject.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>

namespace {

// Compared for equality: 19 or 21 macros keep the keys stored in their records.
constexpr std::int32_t kMacroCountWithKeyTable = 20;
constexpr std::uint8_t kFunctionKeyMark = 'F';
constexpr std::int32_t kDoubleSpacing = 0x20000;
constexpr std::int32_t kTripleSpacing = 0x30000;
constexpr std::int32_t kEndRunPosition = -555;
constexpr std::size_t kTitlePageEntries = 3;
constexpr std::int32_t kActualSize = 1000;
constexpr std::int32_t kLastAlignment = static_cast<std::int32_t>(OBAlignment::ForceRight);

// The reader fills its object from what the writer wrote, as it would from a file.
template <class Write> void HandOver(Write write, OBStreamObject& reader)
{
    OBMemObject memory;
    OBOStream output(memory);
    write(output);
    // Writing has moved the position past the data; the reader has to start at its beginning.
    memory.SetPosition(0);
    OBIStream input(memory);
    reader.Read(input);
}

template <class Run> void HandOverRuns(const std::vector<Run>& runs, OBStreamObject& manager)
{
    // The manager reads the runs back as one object vector, so Run must be the run type that its
    // Read expects.
    HandOver([&](OBOStream& stream) { stream.WriteObject(OBStreamObjectVector<Run>(runs)); }, manager);
}

template <class Record, class Make> auto EachRecord(const O4PackObjectArray& records, Make make)
{
    // The call inside decltype is never carried out, so an empty array does not touch record 0 and
    // make runs just once for each record.
    std::vector<decltype(make(records.As<Record>(0)))> made;
    for (std::size_t index = 0; index < records.Count(); ++index)
        made.push_back(make(records.As<Record>(index)));
    return made;
}

std::vector<std::string> Names(const O4PackObjectArray& records)
{
    return EachRecord<O4NameObject>(records, [](const O4NameObject& record) { return record.GetName(); });
}

OBColor Colour(const txeColor& colour)
{
    return {colour.red, colour.green, colour.blue};
}

// A font without a size keeps the size it is given: no font is drawn at none, and no file of ours can store it.
OBFontSpec FontOf(const O4FontPackObject& font, OBFontSpec base)
{
    base.SetName(font.fontName);
    if (font.pointSize > 0)
        base.SetSize(font.pointSize);
    // Style bits are taken over unchanged, with no mapping between old and new values.
    base.SetStyle(static_cast<std::uint32_t>(font.styleBits));
    base.SetTextColor(Colour(font.colour));
    return base;
}

std::string Shortcut(std::int16_t value, bool functionKeyShortcuts)
{
    // The high byte tells the kind of shortcut and the low byte the key. The value is made
    // unsigned before the shift so that a negative one does not carry its sign down.
    const auto high = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
    const auto low = static_cast<std::uint8_t>(value & 0xFF);
    // 0x0041 has no function key mark and gives "A".
    if (high != kFunctionKeyMark)
        return std::string(1, static_cast<char>(low));
    // Here the low byte counts function keys from 0, so 0x4603 gives "F4". Otherwise it is the
    // character itself, and 0x4631 gives "F1".
    if (functionKeyShortcuts)
        return "F" + std::to_string(low + 1);
    return "F" + std::string(1, static_cast<char>(low));
}

OBAlignment Alignment(std::int16_t value)
{
    // The range is checked before the cast, so a stray number becomes left alignment instead of an
    // enumerator that does not exist.
    return value >= 0 && value <= kLastAlignment ? static_cast<OBAlignment>(value) : OBAlignment::Left;
}

std::int32_t Spacing(std::int16_t code)
{
    if (code == 2)
        return kDoubleSpacing;
    // Codes other than 2 and 3 give 0.
    return code == 3 ? kTripleSpacing : 0;
}

// A paginate-as index that names no record of the array is damage.
std::string PaginateAs(const O4PackObjectArray& records, std::int16_t index)
{
    // Index 0 means that the element paginates as no other, so record 0 can't be named here. With
    // five records, 1 to 4 are accepted, while -1 and 5 are damage.
    if (index == 0)
        return {};
    if (index < 0 || static_cast<std::size_t>(index) >= records.Count())
        OBThrowCorruptedFile();
    return O4NewElementName(records.At(static_cast<std::size_t>(index)).GetName());
}

OBElement Element(const O4Element& record, const O4PackObjectArray& records, bool functionKeyShortcuts)
{
    OBElement element;
    element.SetName(O4NewElementName(record.GetName()));
    element.SetReturnKey(O4NewElementName(record.returnName));
    element.SetShortcut(Shortcut(record.values[O4Element::kShortcut], functionKeyShortcuts));
    element.SetPaginateAs(PaginateAs(records, record.values[O4Element::kPaginateAs]));
    // The new element's own font is the base, so a record without a size keeps the size the
    // element was made with.
    element.GetFontSpec() = FontOf(record.font, element.GetFontSpec());
    OBParagraphSpec& paragraph = element.GetParagraphSpec();
    paragraph.SetStyleSheetID(
        OBStyleSheetID(record.values[O4Element::kStyleSheet], record.values[O4Element::kParagraphStyle], true));
    paragraph.SetLeftIndent(record.values[O4Element::kLeftIndent]);
    paragraph.SetRightIndent(record.values[O4Element::kRightIndent]);
    paragraph.SetSpaceBefore(record.values[O4Element::kSpaceBefore]);
    paragraph.SetSpacing(Spacing(record.values[O4Element::kSpacing]));
    paragraph.SetNewPage(record.values[O4Element::kNewPage] != 0);
    // The alignment is kept in the font record, not among the element's values.
    paragraph.SetAlignment(Alignment(record.font.alignment));
    return element;
}

// The leadings older files knew; any other value leaves the text's own.
std::optional<OBDocumentLeading> Leading(std::int16_t value)
{
    switch (value) {
    case 0:
        return OBDocumentLeading::Tight;
    case 1:
        return OBDocumentLeading::Normal;
    case 2:
        return OBDocumentLeading::Loose;
    case -1:
        return OBDocumentLeading::VeryTight;
    default:
        return std::nullopt;
    }
}

// Files with exactly twenty macros kept them on the twenty keys of a fixed table.
std::string TableKey(std::size_t index)
{
    // Digits run from 1 to 9 and then 0: index 0 gives "0111", 8 gives "0119" and 9 gives "0110".
    if (index < 10)
        return "011" + std::to_string((index + 1) % 10);
    // The second ten repeat the pattern with the other prefix: index 10 gives "1111" and 19 gives
    // "1110".
    return "111" + std::to_string((index - 9) % 10);
}

OBMacroObject Macro(const O4MacroName& record, std::optional<std::string> tableKey)
{
    const auto& s = record.strings;
    // The strings are used up to s[5], so a record needs six. The two in the middle are element
    // names and are renamed like the elements themselves; s[4] is the key, used only when no table
    // key is given.
    OBMacroObject macro(record.GetName(), s[0], O4NewElementName(s[1]), O4NewElementName(s[2]),
                        tableKey.value_or(s[4]));
    macro.SetAliasText(s[3]);
    macro.SetActivateIn(s[5]);
    return macro;
}

// Older files left the second level at 0 on every page; such pages are numbered in order.
void NumberLockedPageRuns(std::vector<OBPageRun>& runs)
{
    // A single level other than 0 shows that the file did store them, and then all are kept: 0, 0,
    // 0 becomes 0, 1, 2, but 0, 3, 0 stays as it is.
    if (!std::all_of(runs.begin(), runs.end(), [](const OBPageRun& run) { return run.GetLevelIndex() == 0; }))
        return;
    std::int32_t number = 0;
    for (OBPageRun& run : runs)
        run.SetLevelIndex(number++);
}

} // namespace

std::string O4NewElementName(const std::string& name)
{
    // Only these exact spellings are replaced; other names, such as those a user made up, pass
    // unchanged.
    if (name == "Slug line")
        return "Scene Heading";
    if (name == "Paren")
        return "Parenthetical";
    return name;
}

void ConvertParagraphData(OBSPText& text, const O4PackObjectArray& records)
{
    const std::vector<OBSPParagraphRun> runs = EachRecord<O4ParDataObject>(records, [](const O4ParDataObject& record) {
        return OBSPParagraphRun({record.start, record.end}, record.first, record.second, record.third, record.value,
                                "", 0);
    });
    HandOverRuns(runs, text.Data().Data().mParagraphDataMgr);
}

void ConvertElements(OBSPText& text, const O4PackObjectArray& records, bool functionKeyShortcuts)
{
    // The whole array goes along with each record, because a paginate-as index may point to an
    // element further on.
    text.Script().SetElements(EachRecord<O4Element>(records, [&](const O4Element& record) {
        return Element(record, records, functionKeyShortcuts);
    }));
}

void ConvertCharacterNames(OBSPText& text, const O4PackObjectArray& records)
{
    text.Data().Data().mSmartTypeCharacters.clear();
    OBSmartTypeLists::SetList(text, Names(records), OBSmartTypeLists::kCharacters);
}

void ConvertMacros(OBSPText& text, const O4PackObjectArray& records)
{
    const bool keyTable = records.Count() == kMacroCountWithKeyTable;
    std::vector<OBMacroObject> macros;
    for (std::size_t index = 0; index < records.Count(); ++index)
        macros.push_back(Macro(records.As<O4MacroName>(index),
                               keyTable ? std::optional<std::string>(TableKey(index)) : std::nullopt));
    // Replaces the macros the text had, so an empty array leaves it with none.
    text.Data().Data().mMacros = std::move(macros);
}

void ConvertNoteMarkers(OBSPText& text, const O4PackObjectArray& records)
{
    // The records carry no IDs, and notes name their definition by ID: each is numbered in order, as a new
    // script numbers its own.
    std::int32_t id = 0;
    // The lambda holds id by reference, so the numbering relies on EachRecord calling it once per
    // record and in order.
    text.Data().Data().mScriptNoteMgr.GetDefinitions() =
        EachRecord<O4NoteMarker>(records, [&id](const O4NoteMarker& record) {
            OBNoteMarker marker;
            marker.SetName(record.GetName());
            // Only the low byte is the marker character: 0x0141 gives "A".
            marker.SetMarker(static_cast<char>(record.marker & 0xFF));
            marker.SetActive(record.active != 0);
            // Raised before use, so the first definition gets ID 1.
            marker.SetID(++id);
            return marker;
        });
}

void ConvertRevisions(OBSPText& text, const O4PackObjectArray& records)
{
    text.Data().Data().mRevisionMgr.GetRevisions() =
        EachRecord<O4RevisionObject>(records, [](const O4RevisionObject& record) {
            OBRevisionObject revision;
            revision.SetName(record.GetName());
            revision.SetColor(Colour(record.colour));
            // Revisions keep the identifier stored in the record, unlike note markers, which are
            // numbered afresh.
            revision.SetID(record.identifier);
            revision.SetStyle(static_cast<std::uint32_t>(record.value));
            return revision;
        });
}

std::optional<std::array<std::string, 3>> ConvertTitlePage(const O4PackObjectArray& records)
{
    // Also keeps the subtraction below from wrapping around when the array is empty.
    if (records.Count() < kTitlePageEntries)
        return std::nullopt;
    const std::size_t last = records.Count() - 1;
    const auto entry = [&](std::size_t back) { return records.As<O4TitlePageObject>(last - back).text; };
    // Counted from the end, last record first: of five records, this returns the texts of 4, 3 and
    // 2.
    return std::array<std::string, 3>{entry(0), entry(1), entry(2)};
}

void ConvertPageLayout(OBSPText& text, const O4PageLayout& layout)
{
    OBSPTextData::Stored& stored = text.Data().Data();
    OBSceneNumberMgr& numbers = stored.mSceneNumberMgr;
    // The scene numbers' present font serves as the base and supplies the size if the file has
    // none.
    numbers.SetFontSpec(FontOf(layout.font, numbers.GetFontSpec()));
    numbers.SetShowNumbersOnLeft(layout.L(4) != 0);
    numbers.SetShowNumbersOnRight(layout.L(5) != 0);
    numbers.SetLeftLocation(layout.L(6));
    numbers.SetRightLocation(layout.L(7));
    stored.mRevisionMgr.SetLocation(layout.L(12));
    OBMultiPageData& page = text.PageData();
    page.mTopMargin = layout.L(8);
    page.mBottomMargin = layout.L(9);
    page.mHeaderMargin = layout.L(10);
    page.mFooterMargin = layout.L(11);
    // An unknown code leaves the leading alone, while the other layout values are taken over
    // unchecked.
    if (const std::optional<OBDocumentLeading> leading = Leading(layout.L(14)))
        text.SetDocumentLeading(*leading);
    OBHeaderMgr& header = page.mHeaderMgr;
    header.SetHeaderOnFirstPage(layout.L(2) != 0);
    header.SetHeaderVisible(layout.L(1) != 0);
    // The file holds the number of the first page.
    header.SetPageNumberOffset(layout.L(3) - 1);
}

void ConvertMoreContinued(OBSPText& text, const O4MoreContinued& settings)
{
    OBMoreContinued converted;
    HandOver(
        [&](OBOStream& stream) {
            // Font, flags, marks and last flag must be written in the order in which
            // OBMoreContinued reads them, because a change in order or count would shift what
            // follows. The font is built from the defaults of converted, which are still in place
            // as its Read has not run yet.
            stream.WriteObject(FontOf(settings.font, converted.GetFont()));
            for (const std::int16_t flag : settings.flags)
                stream.WriteBool(flag != 0);
            for (const std::string& mark : settings.marks)
                stream.WriteString(mark);
            stream.WriteBool(settings.lastFlag != 0);
        },
        converted);
    text.Script().LoadMoreContinued(converted);
}

void ConvertDocumentPref(OBSPText& text, const O4DocumentPref& preferences)
{
    // Preferences are numbered from 1 here: p(3) looks at values[2]. A number beyond the values
    // makes at() throw.
    const auto p = [&](std::size_t n) { return preferences.values.at(n - 1) != 0; };
    OBSPTextData::Stored& stored = text.Data().Data();
    stored.mScriptNoteMgr.SetScriptNotesHidden(p(3));
    stored.mRevisionMgr.SetShowAllMarks(p(4));
    stored.mRevisionMgr.SetRevisionMode(p(5));
    // A fixed scale of 1000 thousandths, taken from no preference in the record.
    text.SetScaleThousandths(kActualSize);
    text.SetSmartQuotes(p(9));
    text.SetSplitsAtSentences(p(11));
}

void ConvertOmbrelData(OBSPText& text, const O4OmbrelData& colours)
{
    // The record's second colour is the background and its first the foreground.
    text.SetBackgroundColor(Colour(colours.second));
    text.SetForegroundColor(Colour(colours.first));
}

void ConvertLockedPages(OBSPText& text, const O4PackObjectArray& records)
{
    // Without locked pages the manager is left alone; going on would hand it a list holding
    // nothing but the end run.
    if (records.Count() == 0)
        return;
    std::vector<OBPageRun> runs = EachRecord<O4LockedDataObject>(records, [](const O4LockedDataObject& record) {
        return OBPageRun(record.pageStart, record.a, record.b, "");
    });
    NumberLockedPageRuns(runs);
    // Appended after the numbering, which must see only the runs that came from records.
    runs.emplace_back(kEndRunPosition, -1, -1, "");
    HandOverRuns(runs, text.Data().Data().mLockedPageMgr);
}

void ConvertSmartTypeNames(OBSPText& text, const O4PackObjectArray& records)
{
    // These names fill the list of locations; characters and extensions have converters of their
    // own.
    OBSmartTypeLists::SetList(text, Names(records), OBSmartTypeLists::kLocations);
}

void ConvertNameList(OBSPText& text, const O4PackObjectArray& records)
{
    OBSmartTypeLists::SetList(text, Names(records), OBSmartTypeLists::kExtensions);
}

void ConvertDeletions(OBSPText& text, const O4PackObjectArray& records)
{
    const std::vector<OBDeletionRun> runs =
        EachRecord<O4DeletionDataObject>(records, [](const O4DeletionDataObject& record) {
            return OBDeletionRun(record.offset, record.revision);
        });
    // An empty array is handed over too, as an empty vector of runs, unlike in ConvertLockedPages.
    HandOverRuns(runs, text.DeletionMgr());
}

std::vector<std::int32_t> DualDialoguePositions(const O4PackObjectArray& records)
{
    std::vector<std::int32_t> positions;
    for (std::size_t index = 0; index < records.Count(); ++index)
        positions.push_back(records.As<O4DualDialogObject>(index).offset);
    return positions;
}
