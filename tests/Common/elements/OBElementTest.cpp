/*
 * Checks what a single OBElement derives from its name, how it is read and written as a stream,
 * and what copying and comparing take into account. The type and the paginate-as code are worked
 * out from names and then kept, so several tests ask for them once, change the element and ask
 * again. The stream tests start from the bytes ShotBytes builds, read them with ReadElement and
 * compare what WrittenBytes gives back. The Tab key name is the odd field: it is streamed, but
 * left out of copies and of equality.
 */
#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementType.h"
#include "Core/Common/base/OBException.h"
#include "tests/Common/ElementBytes.h"

#include <gtest/gtest.h>

namespace {

OBElement Named(const std::string& name)
{
    OBElement element;
    element.SetName(name);
    return element;
}

// A Shot in Courier 12 bold with a style sheet, Return leading to Action, and the given Tab key.
ElementBytes ShotBytes(const std::string& tabKey)
{
    // Blocks are built from the inside out, since Frame takes a finished block: the style sheet
    // goes into the paragraph, then font and paragraph go into the element.
    ElementBytes font;
    font.String("Courier").Long(12).Long(1);
    font.Long(0).Long(0).Long(0).Long(0xFFFF).Long(0xFFFF).Long(0xFFFF);
    font.Long(0).Long(0);
    ElementBytes styleSheet;
    // The negative style number matters to the equality test, where 9 must count as the same style
    // and 10 as a different one.
    styleSheet.Long(3).Long(-9).Bool(true);
    ElementBytes paragraph;
    paragraph.Frame(styleSheet).Long(0).Long(108).Long(504).Long(1).Long(0).Long(0).Bool(false).Long(0);
    ElementBytes element;
    // The order is the stream's: name, font, paragraph, Return key, paginate-as, shortcut, Tab
    // key. The Tab key comes last, so a test can check it by looking at the final bytes.
    element.String("Shot").Frame(font).Frame(paragraph).String("Action").String("Dialogue").String("F5").String(tabKey);
    return element;
}

OBElement ReadElement(const ElementBytes& bytes)
{
    OBMemObject memory = bytes.ToMemory();
    OBIStream stream(memory);
    OBElement element;
    element.Read(stream);
    // Keep returning this one local directly. Copying an element loses its Tab key name, and the
    // tests that expect "Custom" from the result need it kept.
    return element;
}

// Another case, a trailing blank or an empty name all make a custom element, code 1. Code 0 is
// kept for having no element at all.
TEST(OBElement, TypeCodesComeFromTheExactName)
{
    const struct {
        const char* name;
        std::int32_t code;
    } cases[] = {
        {"General", 2},  {"Scene Heading", 3}, {"Action", 4},         {"Character", 5}, {"Parenthetical", 6},
        {"Dialogue", 7}, {"Transition", 8},    {"Shot", 9},           {"Act", 10},      {"Cast List", 12},
        {"scene heading", 1}, {"Scene", 1},    {"Action ", 1},        {"", 1},
    };
    for (const auto& c : cases) {
        const OBElement element = Named(c.name);
        EXPECT_EQ(OBElement::GetTypeCode(&element), c.code) << c.name;
    }
    EXPECT_EQ(OBElement::GetTypeCode(nullptr), 0);
}

// The standard names are fewer than the built-in ones: Shot, Act and Cast List have type codes of
// their own but are not standard.
TEST(OBElement, OnlyTheSevenStandardNamesAsWrittenAreStandard)
{
    for (const char* name : {"General", "Scene Heading", "Action", "Character", "Parenthetical", "Dialogue", "Transition"})
        EXPECT_TRUE(IsStandardElementName(name)) << name;
    for (const char* name : {"action", "DIALOGUE", "Shot", "Act", "Cast List", "", "Action "})
        EXPECT_FALSE(IsStandardElementName(name)) << name;
}

TEST(OBElement, RenamingResolvesTheTypeAgain)
{
    OBElement element = Named("Shot");
    // Asking for the type here makes the element work it out and keep it, so the check after the
    // rename would catch a stale answer.
    ASSERT_EQ(element.GetType().GetCode(), OBElement::kShot);
    element.SetName("Transition");
    EXPECT_EQ(element.GetType().GetCode(), OBElement::kTransition);
}

// Only Action and Character look at emptiness. A filled Action stays an Action (4), while an empty
// one goes to Character (5), or with Shift to Scene Heading (3). A filled Character goes to
// Parenthetical (6), an empty one to Transition (8), or with Shift to Action (4). General, Shot,
// Act, Cast List and custom elements stay what they are.
TEST(OBElement, TabLeadsByTypeShiftAndEmptiness)
{
    // Not empty without and with Shift, then empty without and with Shift.
    const struct {
        const char* name;
        std::int32_t targets[4];
    } cases[] = {
        {"Scene Heading", {4, 8, 4, 8}}, {"Action", {4, 4, 5, 3}},     {"Character", {6, 6, 8, 4}},
        {"Parenthetical", {7, 7, 7, 7}}, {"Dialogue", {6, 6, 6, 6}},   {"Transition", {3, 5, 3, 5}},
        {"General", {2, 2, 2, 2}},       {"Shot", {9, 9, 9, 9}},       {"Act", {10, 10, 10, 10}},
        {"Cast List", {12, 12, 12, 12}}, {"Montage", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const OBElement element = Named(c.name);
        EXPECT_EQ(element.TabTarget(false, false), c.targets[0]) << c.name;
        EXPECT_EQ(element.TabTarget(true, false), c.targets[1]) << c.name;
        EXPECT_EQ(element.TabTarget(false, true), c.targets[2]) << c.name;
        EXPECT_EQ(element.TabTarget(true, true), c.targets[3]) << c.name;
    }
    EXPECT_EQ(OBElement::OBElementType::Invalid().TabTarget(true, true), 0);
}

// For the seven standard types the name agrees with TabTarget(false, true). Shot, Act, Cast List
// and custom elements differ: Tab keeps their type, yet the name given is Action. The invalid type
// has target 0 but the name General.
TEST(OBElement, TheTabKeyNameIsWhereTabLeadsFromAnEmptyParagraph)
{
    const std::pair<const char*, const char*> cases[] = {
        {"General", "General"},         {"Scene Heading", "Action"}, {"Action", "Character"},
        {"Character", "Transition"},    {"Parenthetical", "Dialogue"}, {"Dialogue", "Parenthetical"},
        {"Transition", "Scene Heading"}, {"Shot", "Action"},          {"Act", "Action"},
        {"Cast List", "Action"},        {"Montage", "Action"},
    };
    for (const auto& [name, tabKey] : cases)
        EXPECT_EQ(Named(name).GetType().TabTargetName(), tabKey) << name;
    EXPECT_EQ(OBElement::OBElementType::Invalid().TabTargetName(), "General");
}

// The paginate-as name counts only if it exactly matches a built-in name. Otherwise the element's
// own type is used: Shot with "dialogue" in lower case gives 9, and Montage as the custom
// Flashback gives 1.
TEST(OBElement, PaginatesAsABuiltInElementOrItsOwnType)
{
    const struct {
        const char* name;
        const char* paginateAs;
        std::int32_t code;
    } cases[] = {
        {"Montage", "Dialogue", 7}, {"Montage", "Flashback", 1}, {"Montage", "", 1},
        {"Shot", "", 9},            {"Shot", "dialogue", 9},     {"Character", "Action", 4},
    };
    for (const auto& c : cases) {
        OBElement element = Named(c.name);
        element.SetPaginateAs(c.paginateAs);
        EXPECT_EQ(element.GetPaginateAsTypeCode(), c.code) << c.name << " as " << c.paginateAs;
    }
}

TEST(OBElement, ChangingPaginateAsResolvesItAgain)
{
    OBElement element = Named("Montage");
    element.SetPaginateAs("Dialogue");
    // Resolves the code to 7 before the change, so that a kept value would show up in the next
    // check.
    ASSERT_EQ(element.GetPaginateAsTypeCode(), 7);
    element.SetPaginateAs("Transition");
    EXPECT_EQ(element.GetPaginateAsTypeCode(), 8);
}

// Scene Heading and Transition keep their spelling as rich text style names, while the other names
// here are put in capitals. That includes General, although it is a standard name, and "scene
// heading", which does not match exactly.
TEST(OBElement, DisplayAndRichTextNamesComeFromTheResourcesForBuiltInNames)
{
    const struct {
        const char* name;
        const char* display;
        const char* rtf;
    } cases[] = {
        {"Scene Heading", "Scene Heading", "Scene Heading"}, {"Transition", "Transition", "Transition"},
        {"General", "General", "GENERAL"},                   {"Shot", "Shot", "SHOT"},
        {"scene heading", "scene heading", "SCENE HEADING"}, {"Montage", "Montage", "MONTAGE"},
    };
    for (const auto& c : cases) {
        const OBElement element = Named(c.name);
        EXPECT_EQ(element.GetDisplayName(), c.display) << c.name;
        EXPECT_EQ(element.GetRTFStyleName(), c.rtf) << c.name;
    }
}

TEST(OBElement, StreamsItsFieldsInOrderAndFillsAPlaceholderTabKey)
{
    const OBElement element = ReadElement(ShotBytes("dummy"));
    EXPECT_EQ(element.GetName(), "Shot");
    EXPECT_EQ(element.GetFontSpec().GetName(), "Courier");
    EXPECT_EQ(element.GetParagraphSpec().GetLeftIndent(), 108);
    EXPECT_EQ(element.GetShortcut(), "F5");
    EXPECT_EQ(element.GetReturnKey(), "Action");
    EXPECT_EQ(element.GetPaginateAsTypeCode(), OBElement::kDialogue);

    // The placeholder "dummy" is written as Action, the name TabTargetName gives for a Shot.
    // Comparing whole buffers also shows that the remaining fields come back byte for byte.
    EXPECT_EQ(WrittenBytes(element), ShotBytes("Action").Get());
}

TEST(OBElement, TabKeyIsKeptThroughTheStreamButNotThroughACopy)
{
    const OBElement read = ReadElement(ShotBytes("Custom"));
    EXPECT_EQ(WrittenBytes(read), ShotBytes("Custom").Get());
    const OBElement copy(read);
    // The copy starts without a Tab key name, so writing it fills in Action. The two elements
    // still compare equal, because equality leaves this field out.
    EXPECT_EQ(WrittenBytes(copy), ShotBytes("Action").Get());
    EXPECT_EQ(copy, read);
}

TEST(OBElement, ReadingResolvesTheTypeAgain)
{
    OBElement element = Named("Action");
    // Reads into an element whose type is already known to be Action. ReadElement would not do
    // here, as it starts with a fresh element that has no earlier type to forget.
    ASSERT_EQ(element.GetType().GetCode(), OBElement::kAction);
    OBMemObject memory = ShotBytes("").ToMemory();
    OBIStream stream(memory);
    element.Read(stream);
    EXPECT_EQ(element.GetType().GetCode(), OBElement::kShot);
}

TEST(OBElement, AStreamCutShortIsCorrupted)
{
    const std::vector<std::uint8_t> whole = ShotBytes("").Get();
    OBMemObject memory;
    memory.Write(whole.data(), static_cast<std::int32_t>(whole.size()) - 3);
    // Writing moves the position to the end, so it is set back to the start before the stream
    // reads.
    memory.SetPosition(0);
    OBIStream stream(memory);
    OBElement element;
    EXPECT_THROW(element.Read(stream), OBException);
}

// Both sides also carry different Tab keys, Custom and Other, so each case expected equal proves
// that field is ignored too. For the style sheet only the size of the paragraph style counts: (7,
// 9, false) equals (3, -9, true), but (3, 10, true) does not. Case is ignored in the name and
// matters in the shortcut.
TEST(OBElement, EqualityIgnoresNameCaseIdTabKeyAndParagraphStyleSign)
{
    const OBElement base = ReadElement(ShotBytes("Custom"));
    const struct {
        const char* change;
        void (*apply)(OBElement&);
        bool equal;
    } cases[] = {
        {"name case", [](OBElement& e) { e.SetName("SHOT"); }, true},
        {"id", [](OBElement& e) { e.SetID(42); }, true},
        {"paragraph style sign",
         [](OBElement& e) { e.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID(7, 9, false)); }, true},
        {"name", [](OBElement& e) { e.SetName("Shots"); }, false},
        {"font size", [](OBElement& e) { e.GetFontSpec().SetSize(13); }, false},
        {"paragraph style",
         [](OBElement& e) { e.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID(3, 10, true)); }, false},
        {"space before", [](OBElement& e) { e.GetParagraphSpec().SetSpaceBefore(2); }, false},
        {"alignment", [](OBElement& e) { e.GetParagraphSpec().SetAlignment(OBAlignment::Right); }, false},
        {"shortcut case", [](OBElement& e) { e.SetShortcut("f5"); }, false},
        {"return key", [](OBElement& e) { e.SetReturnKey("Character"); }, false},
        {"paginate as", [](OBElement& e) { e.SetPaginateAs("Action"); }, false},
    };
    for (const auto& c : cases) {
        // A fresh element for each case keeps one change from carrying over into the next.
        OBElement changed = ReadElement(ShotBytes("Other"));
        c.apply(changed);
        EXPECT_EQ(changed == base, c.equal) << c.change;
        EXPECT_EQ(changed != base, !c.equal) << c.change;
    }
}

TEST(OBElement, AssignmentCopiesAllButTheTabKeyAndResolvesAgain)
{
    OBElement target = ReadElement(ShotBytes("Custom"));
    // Makes the target settle on Dialogue first. The source names no paginate-as element, so after
    // the assignment the code must fall back to Action.
    ASSERT_EQ(target.GetPaginateAsTypeCode(), OBElement::kDialogue);
    OBElement source = Named("Action");
    source.SetID(5);
    source.SetShortcut("F6");
    target = source;
    // Checked apart from equality, which ignores the ID.
    EXPECT_EQ(target.GetID(), 5);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.GetType().GetCode(), OBElement::kAction);
    EXPECT_EQ(target.GetPaginateAsTypeCode(), OBElement::kAction);
    // The Tab key name stayed "Custom", so it is written as it was rather than filled in.
    const std::vector<std::uint8_t> written = WrittenBytes(target);
    // "Custom" has six letters and the Tab key is the last field, so the final six bytes are
    // exactly that text.
    const std::string tail(written.end() - 6, written.end());
    EXPECT_EQ(tail, "Custom");
}

TEST(OBElement, TheNullElementIsRecognisedByEquality)
{
    // A copy has its own address, so the null element is recognised by its contents and not by
    // being the same object.
    const OBElement copy(OBElement::NullElement());
    EXPECT_EQ(copy, OBElement::NullElement());
    EXPECT_NE(Named("Action"), OBElement::NullElement());
}

} // namespace
