// Tests of what typing, copying and pasting do to a script: a script with the common elements, each starting the
// usual next element on Return and applied by a function key, filled paragraph by paragraph.
#pragma once

#include "tests/Common/OBScriptFixture.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/base/OBUndoMgr.h"

#include <string>
#include <utility>
#include <vector>

// Lets a test state a script as a list of element types and characters, act on it with keys, and
// compare the outcome with another such list. Fill writes the list and Paragraphs reads it back,
// with the marks between paragraphs left out of mText both ways. Press and Type hand key events
// straight to the text and run the time handlers after each one, so a check sees the text with
// that work done. SetUp has to come first, since the helpers go through the script it makes.
struct ScriptParagraph {
    std::int32_t mType;
    std::string mText;
    bool operator==(const ScriptParagraph& other) const { return mType == other.mType && mText == other.mText; }
};

// GoogleTest prints a failed comparison with this operator and finds it by argument-dependent
// lookup, so it belongs in the namespace of ScriptParagraph; without it the values show as raw
// bytes.
inline std::ostream& operator<<(std::ostream& stream, const ScriptParagraph& paragraph)
{
    return stream << "{" << paragraph.mType << ", \"" << paragraph.mText << "\"}";
}

class ScriptTextFixture : public OBScriptFixture {
protected:
    static constexpr std::int32_t kCharacter = OBElement::kCharacter;
    static constexpr std::int32_t kParenthetical = OBElement::kParenthetical;
    static constexpr std::int32_t kDialogue = OBElement::kDialogue;
    static constexpr std::int32_t kTransition = OBElement::kTransition;

    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mScript = std::make_unique<OBScript>(&mUndo);
        // Name, the element Return starts, the key that applies it.
        const std::vector<std::vector<std::string>> definitions{
            {"Scene Heading", "Action", "F1"}, {"Action", "Action", "F2"},       {"Character", "Dialogue", "F3"},
            {"Parenthetical", "Dialogue", "F4"}, {"Dialogue", "Action", "F5"}, {"Transition", "Scene Heading", "F6"}};
        std::vector<OBElement> elements;
        std::int32_t indent = 36;
        for (const auto& definition : definitions) {
            OBElement element;
            element.SetName(definition[0]);
            element.SetReturnKey(definition[1]);
            element.SetShortcut(definition[2]);
            // The indent grows before it is used: Scene Heading gets 54, Action 72, and so on up
            // to 144 for Transition, so no two elements share a left indent.
            element.GetParagraphSpec().SetLeftIndent(indent += 18);
            elements.push_back(element);
        }
        mScript->SetElements(std::move(elements));
        // PrepareElement takes an address, so it is given the script's own elements; the local
        // vector has been moved from.
        for (OBElement& element : mScript->GetElements().GetElements())
            mScript->PrepareElement(&element);
    }

    void TearDown() override
    {
        // Undo entries hold engine memory, so they are dropped before the base class tears down.
        mUndo.Clear();
        OBScriptFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    // The result is dereferenced at once, so the type must be that of an element the script holds.
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }

    // Replaces the script's text; the caret goes to the start.
    void Fill(const std::vector<ScriptParagraph>& paragraphs)
    {
        Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
        std::string all;
        for (const ScriptParagraph& paragraph : paragraphs)
            all += paragraph.mText + "\r";
        // Marks stand only between paragraphs: "a" and "b" give "a\rb". The list needs at least
        // one paragraph, because pop_back on an empty string is undefined.
        all.pop_back();
        Text().InsertString(all, OBRangeSpec(0));
        std::int32_t start = 0;
        for (const ScriptParagraph& paragraph : paragraphs) {
            Text().SetElement(Element(paragraph.mType), OBRangeSpec(start), true);
            // The 1 steps over the mark: after a paragraph of 6 characters at 0, the next starts
            // at 7. The size counts bytes, so mText must hold one byte per character, as Mac OS
            // Roman does.
            start += static_cast<std::int32_t>(paragraph.mText.size()) + 1;
        }
        Text().SetSelection(OBRangeSpec(0), 0);
        // Waiting work runs before the undo manager is cleared, so that a test's first undo meets
        // its own edits and not the filling.
        OBTimeHandler::Dispatch();
        mUndo.Clear();
    }
    std::vector<ScriptParagraph> Paragraphs()
    {
        std::vector<ScriptParagraph> result;
        const std::int32_t length = Text().TextLength();
        // The bound includes the length itself, so an empty last paragraph counts: "ab\r" has
        // length 3 and gives "ab" and then "" at 3. An empty text gives one empty paragraph.
        for (std::int32_t start = 0; start <= length;) {
            const OBGenericRange<int> paragraph = Text().RangeOf(
                OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(start)));
            result.push_back({mScript->GetElementTypeOfParagraph(OBTextPosition(paragraph.mStart)),
                              Text().GetText(OBRangeSpec(paragraph), false, false)});
            start = paragraph.mEnd + 1;
        }
        return result;
    }
    std::string All() { return Text().GetText(OBRangeSpec(0, Text().TextLength()), false, false); }
    void Caret(std::int32_t offset) { Text().SetSelection(OBRangeSpec(offset), 0); }
    // The caret at the end of the text.
    void CaretAtEnd() { Caret(Text().TextLength()); }
    // With a range selected this is the range's first offset.
    std::int32_t CaretOffset() { return Text().RangeOf(gSelectionRangeSpec).mStart; }

    static OBKeyEvent Key(std::int32_t keyID, bool command = false, bool option = false)
    {
        return OBKeyEvent(command, false, option, OBClock::Time{}, OBKey(keyID));
    }
    static OBKeyEvent Character(char character)
    {
        return OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(character, 0));
    }
    void Press(OBKeyEvent event)
    {
        Text().HandleKey(event);
        OBTimeHandler::Dispatch();
    }
    void Type(const std::string& text)
    {
        for (const char character : text)
            Press(Character(character));
    }

    OBUndoMgr mUndo;
    ScriptedResponder mResponder;
};
