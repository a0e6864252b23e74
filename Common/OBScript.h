// The script: its screenplay text, the element definitions, the more-and-continued settings and the deletion points it
// owns, and the element questions and changes asked of its paragraphs.
#pragma once

#include "Common/OBDeletionMgr.h"
#include "Common/OBElementList.h"
#include "Common/OBMoreContinued.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBGenericRange.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OBRangeSpec;
class OBTextPosition;
class OBUndoMgr;

inline const std::string kElementChanged = "Element Changed";

class OBScript {
public:
    // The engine must be started: the script makes its own text, whose edits go to the undo manager when there is
    // one.
    explicit OBScript(OBUndoMgr* undoMgr = nullptr);
    ~OBScript();
    OBScript(const OBScript&) = delete;
    OBScript& operator=(const OBScript&) = delete;

    OBSPText* GetText() const { return mText.get(); }

    OBUndoMgr* GetUndoMgr() const { return mUndoMgr; }

    OBElementList& GetElements() { return mElements; }
    // A new list over the definitions.
    void SetElements(std::vector<OBElement> elements);
    // Common types the list lacks are taken from the default set and given styles in the text, so that the list
    // has a General, Scene Heading, Action, Character, Parenthetical, Dialogue and Transition element.
    void CompleteElements();
    // Appends the set a new script starts with; the list is not emptied first.
    static void MakeDefaultElements(OBElementList& list);

    const OBMoreContinued& GetMoreContinued() const { return mMoreContinued; }
    void SetMoreContinued(const OBMoreContinued& settings) { mMoreContinued = settings; }

    OBDeletionMgr& GetDeletionMgr() { return mDeletionMgr; }

    // Null when the paragraph's style sheet belongs to no element.
    OBElement* GetElementOfParagraph(const OBTextPosition& position);
    // 0 without an element.
    std::int32_t GetElementTypeOfParagraph(const OBTextPosition& position);
    // Walks back to the nearest Character cue, telling whether Action or Scene Heading paragraphs lay on the way;
    // answers the cue's start and its text, or -1 when there is none.
    std::int32_t FindSpeakerOfParagraph(std::string& name, const OBTextPosition& position, bool& crossedAction,
                                        bool& crossedHeading, bool stripExtension);
    // Gives every paragraph of the range the element. Unless told to skip them, a paragraph becoming Parenthetical
    // gains parentheses and one leaving it loses them.
    void SetElementOfRange(const OBElement& element, const OBRangeSpec& spec, bool skipParentheses);
    // Hangs a Parenthetical's "(" left of its indent and gives the element named styles in the text.
    void PrepareElement(OBElement* element);

private:
    void SetElementOfParagraph(const OBElement& element, std::int32_t offset, bool skipParentheses);
    void RemoveParentheses(std::int32_t offset);
    void AddParentheses(std::int32_t offset);
    std::int32_t ParagraphStart(std::int32_t offset);
    // The paragraph holding the offset, without its mark.
    OBGenericRange<int> ParagraphText(std::int32_t offset);

    OBUndoMgr* mUndoMgr;
    OBElementList mElements;
    OBMoreContinued mMoreContinued;
    OBDeletionMgr mDeletionMgr;
    // Last: the text reaches the members above through the script, so they are made before it and outlive it.
    std::unique_ptr<OBSPText> mText;
};
