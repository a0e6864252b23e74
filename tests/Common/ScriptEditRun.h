// Seeded runs of a writer's edits on a generated script (typing, returns, element changes, deletes, pastes, notes,
// dual dialogue, scene moves, revision mode, scene titles and summaries as the inspector sets them, scene numbers,
// undo and redo), then the script saved in either format and opened again, and compared with itself as it was in
// memory. Another program tagged a word of each paragraph: after every edit, save and opening, each tag still
// covers its word wherever the word stands whole in the tag's paragraph.
#pragma once

#include "tests/Common/OBScriptFixture.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/script-document/compare/OBCompareDocument.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/xml/OBXMLUserData.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// What a writer sees of a script: each paragraph's element, text, revision sets and scene title, and the texts inside
// its objects.
struct ScriptView {
    std::vector<std::string> paragraphs;

    bool operator==(const ScriptView&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptView& view)
{
    for (const std::string& paragraph : view.paragraphs)
        out << "\n  " << paragraph;
    return out;
}

class ScriptEditRun : public OBScriptFixture {
public:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mTitlePage = std::make_unique<OBMultiPageText>(nullptr, nullptr);
        NewScript();
    }
    void TearDown() override
    {
        mUndo.Clear();
        mScript.reset();
        mTitlePage.reset();
        OBScriptFixture::TearDown();
    }

protected:
    void NewScript()
    {
        mUndo.Clear();
        mScript = std::make_unique<OBScript>(&mUndo);
        mScript->CompleteElements();
    }
    OBSPText& Text() { return *mScript->GetText(); }
    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &mUserData, mScript.get(), mTitlePage.get(), false}; }

    static std::string All(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, false); }

    // Each paragraph of a block's column with the type of the element its style names.
    static std::string Column(OBSPText& text, OBTxeText& column)
    {
        std::string paragraphs;
        for (std::int32_t start = 0; start < column.TextLength();) {
            const OBGenericRange<int> paragraph = column.ParagraphRangeAt(start);
            const OBElement* element =
                text.Elements().FindByStyleSheetID(column.StyleSheetIDAt(OBRangeSpec(paragraph)));
            paragraphs += std::to_string(OBElement::GetTypeCode(element)) + ":" +
                          column.GetText(OBRangeSpec(paragraph), false, false);
            if (paragraph.mEnd <= start)
                break;
            start = paragraph.mEnd;
        }
        return paragraphs;
    }

    // The texts of the notes and blocks in the range, each in brackets. The search steps from object to object: a
    // look-up at every character cost more than the rest of the view.
    static std::string ObjectsIn(OBSPText& text, const OBGenericRange<int>& range)
    {
        std::string objects;
        for (std::int32_t offset = range.mStart; offset < range.mEnd;) {
            std::int32_t at = offset;
            const OBEmbeddedRef ref = text.NearestEmbedRun(false, at);
            if (at < 0 || at >= range.mEnd)
                break;
            // An object that began before the offset still holds the character there.
            offset = std::max(at + 2, offset + 1);
            if (ref.Type() == OBScriptNote::kType)
                objects += "{" + All(*OBScriptNote(ref.Item()).Text()) + "}";
            else if (ref.Type() == OBEmbeddedDualDialogue::kType) {
                const OBEmbeddedDualDialogue dual(&text, ref.Item());
                objects += "{" + Column(text, dual.GetLeftText()) + "|" + Column(text, dual.GetRightText()) + "}";
            }
        }
        return objects;
    }

    // The revision sets that stamp the characters from start to end: a range stamped alike throughout gives its set
    // at once, any other is looked at in halves, down to single characters (-1 for one without a set).
    static void CollectRevisions(OBSPText& text, std::int32_t start, std::int32_t end, std::set<std::int32_t>& stamps)
    {
        if (start >= end)
            return;
        const std::optional<std::int32_t> stamp = text.RevisionStampOf(OBRangeSpec(start, end));
        if (stamp || end - start == 1) {
            stamps.insert(stamp.value_or(-1));
            return;
        }
        const std::int32_t middle = start + (end - start) / 2;
        CollectRevisions(text, start, middle, stamps);
        CollectRevisions(text, middle, end, stamps);
    }

    // The revision sets that stamp the characters of the range, objects included.
    static std::string Revisions(OBSPText& text, const OBGenericRange<int>& range)
    {
        std::set<std::int32_t> stamps;
        CollectRevisions(text, range.mStart, range.mEnd, stamps);
        std::string sets;
        for (const std::int32_t stamp : stamps)
            sets += std::to_string(stamp) + ",";
        return sets;
    }

    // A comparison's result carries no revision marks, so its view can leave them out.
    enum class Marks { With, Without };
    static ScriptView View(OBSPText& text, Marks marks = Marks::With)
    {
        ScriptView view;
        for (std::int32_t start = 0; start <= text.TextLength();) {
            const OBGenericRange<int> paragraph = text.ParagraphRangeAt(start);
            const bool marked = text.CharAt(paragraph.mEnd - 1) == '\r';
            const OBGenericRange<int> body{start, std::max(start, paragraph.mEnd - (marked ? 1 : 0))};
            const OBParagraphRef ref(&text, start);
            view.paragraphs.push_back(std::to_string(text.ElementTypeAt(OBRangeSpec(start))) + " " +
                                      text.GetText(OBRangeSpec(body), false, false) + ObjectsIn(text, body) +
                                      (marks == Marks::With ? " r" + Revisions(text, body) : std::string()) + " / " +
                                      ref.SceneTitle());
            if (paragraph.mEnd <= start || paragraph.mEnd >= text.TextLength())
                break;
            start = paragraph.mEnd;
        }
        return view;
    }
    ScriptView View() { return View(Text()); }

    // The word that the tag of the paragraph numbered so covers: no edit of another such word makes it.
    static std::string TaggedWord(int number)
    {
        char word[8];
        std::snprintf(word, sizeof word, "@%02d@", number % 100);
        return word;
    }

    void Fill(std::mt19937& random)
    {
        static const char* const kWords[] = {"rain", "ANN", "door", "BOB", "night", "Go.", "(low)", "light"};
        const std::int32_t types[] = {OBElement::kSceneHeading, OBElement::kAction, OBElement::kCharacter,
                                      OBElement::kDialogue,     OBElement::kCharacter, OBElement::kDialogue};
        // The script is made before the writer's edits begin, as a file opened would be: nothing draws it.
        const OBTextUpdateGuard quiet(Text(), 0);
        std::string characters;
        std::vector<std::int32_t> elements;
        std::vector<OBXMLUserDataList> tags;
        const int scenes = 2 + static_cast<int>(random() % 2);
        for (int scene = 0; scene < scenes; ++scene)
            for (const std::int32_t type : types) {
                const std::string first = kWords[random() % 8];
                const int number = static_cast<int>(tags.size());
                characters += (characters.empty() ? "" : "\r") + first + " " + TaggedWord(number) + " " +
                              kWords[random() % 8];
                elements.push_back(type);
                tags.push_back(TagOf(number, static_cast<int>(first.size()) + 1));
            }
        Text().InsertString(characters, OBRangeSpec(0));
        std::int32_t start = 0;
        for (const std::int32_t type : elements) {
            mScript->SetElementOfRange(*Text().Elements().FindByType(type), OBRangeSpec(start), true);
            start = Text().ParagraphRangeAt(start).mEnd;
        }
        OBParagraphUserData::GiveToParagraphs(Text(), 0, Text().TextLength(), tags);
        OBParagraphRef(&Text(), 0).SetSceneTitle("Opening");
    }

    // What the tagging program keeps in a paragraph for a tag of the numbered word at the offset.
    static OBXMLUserDataList TagOf(int number, int offset)
    {
        const std::string at = std::to_string(offset);
        auto xml = OBXMLFactory::Instance()->Create();
        EXPECT_TRUE(xml->Parse("<UserParagraphData><QuendarParagraphData><QuendarElementInstance Offset=\"" + at +
                               "\" ElementID=\"" + std::to_string(number) + "\" Start=\"" + at +
                               "\" Length=\"4\"/></QuendarParagraphData></UserParagraphData>"));
        OBXMLUserDataList kept(1);
        OBXMLUserData::Keep(kept.front(), *xml);
        return kept;
    }

    // Each tag with an offset in the run's data: its word's number, offset and length.
    struct Tag {
        int number;
        int offset;
        int length;
    };
    static void CollectTags(OBXML& kept, std::vector<Tag>& tags)
    {
        if (kept.GetNodeName() == "QuendarElementInstance" && kept.HasAttribute("Offset"))
            tags.push_back({kept.GetIntAttribute("ElementID"), kept.GetIntAttribute("Offset"),
                            kept.GetIntAttribute("Length")});
        if (!kept.MoveToFirstChild())
            return;
        do
            CollectTags(kept, tags);
        while (kept.MoveToNextSibling());
        kept.MoveToParent();
    }
    static std::string Covered(const std::string& characters, const Tag& tag)
    {
        if (tag.offset < 0 || tag.length < 0 || tag.offset > static_cast<int>(characters.size()))
            return "";
        return characters.substr(static_cast<std::size_t>(tag.offset), static_cast<std::size_t>(tag.length));
    }
    // Visits each paragraph of the text, with its characters, objects included, and its tags.
    void ForEachTaggedParagraph(const std::function<void(const std::string&, const std::vector<Tag>&)>& visit)
    {
        for (std::int32_t start = 0; start <= Text().TextLength();) {
            const OBGenericRange<int> paragraph = Text().ParagraphWithoutReturn(start);
            std::vector<Tag> tags;
            if (const OBAbstractParagraphRun* run = OBParagraphUserData::FindRun(Text(), paragraph, false))
                for (const std::shared_ptr<OBXML>& kept : *run->GetUserData())
                    CollectTags(*kept, tags);
            visit(Text().GetText(OBRangeSpec(paragraph), false, false), tags);
            start = paragraph.mEnd + 1;
        }
    }
    // Where a tag does not cover its word though the word stands whole in the tag's paragraph; empty when every
    // tag covers it. A tag whose word an edit broke may cover what is left of it, or be gone.
    std::string TagsOffTheirWords()
    {
        std::string off;
        ForEachTaggedParagraph([&off](const std::string& characters, const std::vector<Tag>& tags) {
            for (const Tag& tag : tags) {
                const std::string word = TaggedWord(tag.number);
                const std::string covered = Covered(characters, tag);
                if (characters.find(word) != std::string::npos && covered != word)
                    off += " tag " + word + " covers \"" + covered + "\" of \"" + characters + "\";";
            }
        });
        return off;
    }
    // The words the tags cover, paragraph by paragraph, and the kept data of dual dialogue blocks. A tag with
    // nothing left of its word may be gone.
    std::string TaggedWords()
    {
        std::string words;
        ForEachTaggedParagraph([&words](const std::string& characters, const std::vector<Tag>& tags) {
            words += "|";
            for (const Tag& tag : tags)
                if (const std::string covered = Covered(characters, tag); !covered.empty())
                    words += TaggedWord(tag.number) + "=" + covered + ",";
        });
        for (const OBSPParagraphRun& run : Text().Data().Data().mParagraphDataMgr.GetRuns())
            for (const OBXMLUserDataList& block : run.GetBlockUserData())
                for (const std::shared_ptr<OBXML>& kept : block)
                    words += kept->Serialise();
        return words;
    }
    // Each scene's number, title and summary.
    std::string SceneProperties()
    {
        mScript->SceneListChanged();
        std::string properties;
        for (std::int32_t index = 0; index < mScript->GetSceneCount(); ++index) {
            const OBParagraphRef scene = mScript->GetScene(index);
            properties += "|" + scene.SceneNumberText() + "/" + scene.SceneTitle() + "/" + scene.SceneSummary();
        }
        return properties;
    }

    // An offset between characters that no object's two characters straddle.
    std::int32_t Offset(std::mt19937& random)
    {
        std::int32_t offset = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(Text().TextLength() + 1));
        if (offset > 0 && Text().EmbeddedRefAt(offset - 1).Type() != 0 &&
            Text().EmbeddedRefAt(offset - 1).Item() == Text().EmbeddedRefAt(offset).Item())
            --offset;
        return offset;
    }

    void Edit(std::mt19937& random)
    {
        static const std::int32_t kTypes[] = {OBElement::kSceneHeading, OBElement::kAction, OBElement::kCharacter,
                                              OBElement::kDialogue, OBElement::kParenthetical, OBElement::kTransition};
        const std::int32_t at = Offset(random);
        const std::uint32_t kind = random() % 13;
        // The scene properties keep undo steps and marks of their own, beside the text's.
        if (kind >= 9 && kind <= 11) {
            EditScene(kind, random);
            return;
        }
        const StUndoGroup group(Text(), 1);
        switch (kind) {
        case 0: Text().InsertText("word ", OBRangeSpec(at), false, false); break;
        case 1: Text().InsertText("\r", OBRangeSpec(at), false, false); break;
        case 2:
            mScript->SetElementOfRange(*Text().Elements().FindByType(kTypes[random() % 6]), OBRangeSpec(at), true);
            break;
        case 3: {
            const std::int32_t end = Offset(random);
            Text().DeleteText(OBRangeSpec(std::min(at, end), std::max(at, end)));
            break;
        }
        case 4: {
            const std::int32_t end = Offset(random);
            const std::unique_ptr<OBTxeScrapBase> scrap =
                Text().CopyToScrap(OBRangeSpec(std::min(at, end), std::max(at, end)));
            Text().ScrapPaste(*scrap, OBRangeSpec(Offset(random)));
            break;
        }
        case 5: {
            OBScriptNote note(1, '!');
            note.Text()->InsertString("see\rthis", OBRangeSpec(0));
            Text().InsertEmbeddedRef(note, at, true);
            break;
        }
        case 6:
            if (Text().EmbeddedRefAt(at).Type() == OBEmbeddedDualDialogue::kType)
                OBEmbeddedDualDialogue::Expand(Text(), at);
            else if (Text().ElementTypeAt(OBRangeSpec(at)) == OBElement::kCharacter)
                OBEmbeddedDualDialogue::MakeFromExpanded(Text(), Text().ParagraphRangeAt(at).mStart);
            break;
        case 7: MoveScene(random); break;
        case 12: Text().InsertText("word ", OBRangeSpec(TagStart(random).value_or(at)), false, false); break;
        default: {
            OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
            revisions.SetRevisionMode(!revisions.GetRevisionMode());
            break;
        }
        }
    }

    // A title or summary set as the inspector sets it, or a scene number given, each an undo step of its own.
    void EditScene(std::uint32_t kind, std::mt19937& random)
    {
        mScript->UpdateSceneListNow();
        if (mScript->GetSceneCount() == 0)
            return;
        const auto count = static_cast<std::uint32_t>(mScript->GetSceneCount());
        const OBParagraphRef scene = mScript->GetScene(static_cast<std::int32_t>(random() % count));
        const std::string text = std::to_string(random() % 100);
        if (kind == 9)
            mScript->EditSceneTitle(scene, "Title " + text);
        else if (kind == 10)
            mScript->EditSceneSummary(scene, "Summary " + text);
        else
            mScript->EditSceneNumber(scene, text);
    }

    // Where a tag with an offset starts in the text, one of them at random; none when no paragraph keeps one.
    std::optional<std::int32_t> TagStart(std::mt19937& random)
    {
        std::vector<std::int32_t> starts;
        std::int32_t paragraphStart = 0;
        ForEachTaggedParagraph([&](const std::string& characters, const std::vector<Tag>& tags) {
            for (const Tag& tag : tags)
                starts.push_back(paragraphStart + tag.offset);
            paragraphStart += static_cast<std::int32_t>(characters.size()) + 1;
        });
        if (starts.empty())
            return std::nullopt;
        return starts[random() % starts.size()];
    }

    // As a drop in the outline moves it.
    void MoveScene(std::mt19937& random)
    {
        mScript->UpdateSceneListNow();
        const std::int32_t count = mScript->GetSceneCount();
        if (count < 2)
            return;
        const std::int32_t from = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(count));
        std::int32_t to = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(count + 1));
        OBSceneCopyScrap scrap(*mScript, mScript->ScenesBegin() + from, mScript->ScenesBegin() + from + 1);
        if (!scrap.CanInsertAt(*mScript, to))
            return;
        mScript->DeleteScene(from);
        mScript->InsertScenes(scrap, to > from ? to - 1 : to);
    }

    void UndoOrRedo(std::mt19937& random)
    {
        if (random() % 2 == 0 && mUndo.CanUndo())
            mUndo.Undo();
        else if (mUndo.CanRedo())
            mUndo.Redo();
    }

    std::string SavedObx() { return OBXMLDocumentFactory::Instance().CreateFor(Parts())->SaveToBytes(); }
    bool OpenObx(const std::string& bytes)
    {
        NewScript();
        std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
        if (reader)
            reader->ReadInto(Parts(), "Property");
        return reader != nullptr;
    }

public:
    // Edits the seed's script, then saves and opens it in both formats and compares it as opened with itself in
    // memory: what differs, empty when nothing does.
    std::string Check(std::uint32_t seed)
    {
        std::mt19937 random(seed);
        NewScript();
        Fill(random);
        for (int step = 0; step < 8; ++step) {
            if (random() % 5 == 0)
                UndoOrRedo(random);
            else
                Edit(random);
            if (const std::string off = TagsOffTheirWords(); !off.empty())
                return "after step " + std::to_string(step) + ":" + off;
        }
        const ScriptView edited = View();
        const std::string tagged = TaggedWords();
        const std::string scenes = SceneProperties();
        const std::string saved = SavedObx();
        mUndo.Clear();
        const std::unique_ptr<OBScript> inMemory = std::move(mScript);
        if (!OpenObx(saved))
            return "obx not read";
        if (!(View() == edited))
            return Differs("obx", edited);
        if (const std::string words = TaggedWords(); words != tagged)
            return "obx tags " + words + "\nfor " + tagged;
        if (const std::string read = SceneProperties(); read != scenes)
            return "obx scenes " + read + "\nfor " + scenes;
        if (const std::string changed = Changes(*inMemory); !changed.empty())
            return changed;
        SaveAndReadAgain(Text());
        if (const std::string read = SceneProperties(); read != scenes)
            return "obr scenes " + read + "\nfor " + scenes;
        if (const std::string off = TagsOffTheirWords(); !off.empty())
            return "obr:" + off;
        return View() == edited ? std::string() : Differs("obr", edited);
    }

protected:
    // Where the comparison shows a change: no character may be coloured or struck out, and each paragraph keeps its
    // element, text, objects and scene title.
    std::string Changes(OBScript& inMemory)
    {
        OBScript result;
        if (!OBCompareDocument(inMemory, *mScript, *result.GetText()).Compare())
            return "compare cancelled";
        OBSPText& text = *result.GetText();
        if (const std::int32_t offset = FirstMarked(text, 0, text.TextLength()); offset >= 0)
            return "compared, changed at " + std::to_string(offset) + ": " + All(text);
        // The comparison takes each dual dialogue apart into its columns' paragraphs.
        Text().BeginDualDialogueOutput();
        const ScriptView compared = View(Text(), Marks::Without);
        Text().EndDualDialogueOutput();
        const ScriptView shown = View(text, Marks::Without);
        return shown == compared ? std::string() : Mismatch("compared as", shown, compared);
    }
    // The first offset from start to end whose character is coloured or struck out, or -1. A range black and not
    // struck out throughout passes at once; any other is looked at in halves, first half first.
    static std::int32_t FirstMarked(OBSPText& text, std::int32_t start, std::int32_t end)
    {
        if (start >= end)
            return -1;
        const OBFontDesc desc = text.GetFontDesc(OBRangeSpec(start, end));
        const bool marked =
            desc.GetTextColor() != OBColor::Black() || (desc.GetStyle() & OBFontStyle::Strikeout) != 0;
        if (end - start == 1)
            return marked ? start : -1;
        const bool alike = desc.IsTextColorValid() && (desc.GetValidStyles() & OBFontStyle::Strikeout) != 0;
        if (alike && !marked)
            return -1;
        const std::int32_t middle = start + (end - start) / 2;
        const std::int32_t first = FirstMarked(text, start, middle);
        return first >= 0 ? first : FirstMarked(text, middle, end);
    }
    static std::string Mismatch(const std::string& what, const ScriptView& shown, const ScriptView& wanted)
    {
        std::ostringstream out;
        out << what << shown << "\nfor" << wanted;
        return out.str();
    }
    std::string Differs(const char* form, const ScriptView& edited)
    {
        return Mismatch(std::string(form) + " reads back", View(), edited);
    }

    OBUndoMgr mUndo;
    ScriptedResponder mResponder;
    OBXMLUserDataList mUserData;
    std::unique_ptr<OBMultiPageText> mTitlePage;
};
