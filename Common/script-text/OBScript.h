// The script: its screenplay text, the element definitions, the more-and-continued settings and the deletion points it
// owns, and the element questions and changes asked of its paragraphs. It keeps the list of its scenes, rebuilt
// once the writer pauses after the text changed, and edits whole scenes.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBScriptTextForwards.h"
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OBIStream;
class OBOStream;
class OBRangeSpec;
class OBTextPosition;

inline const std::string kElementChanged = "Element Changed";
// Posted by the script when its element list changed as a whole.
inline const std::string kElementsChanged = "elements changed";
inline const std::string kScriptChanged = "Script Changed";
inline const std::string kScriptDestroyed = "Script Destroyed";
inline const std::string kBuildSceneListAtIdle = "build scene list at idle";

class OBScript : public OBUndoable, public OBObserver {
public:
    using SceneList = std::vector<OBParagraphRef>;

    // The engine must be started: the script makes its own text, whose edits go to the undo manager when there is
    // one.
    explicit OBScript(OBUndoMgr* undoMgr = nullptr);
    ~OBScript() override;
    OBScript(const OBScript&) = delete;
    OBScript& operator=(const OBScript&) = delete;

    OBSPText* GetText() const { return mText.get(); }
    // Tells the scenes copied from this open script from those of every other script, in this run or another.
    std::int32_t GetScrapSourceId() const { return mScrapSourceId; }

    OBElementList& GetElements() { return mElements; }
    // A new list over the definitions.
    void SetElements(std::vector<OBElement> elements);
    // Common types the list lacks are taken from the default set and given styles in the text, so that the list
    // has a General, Scene Heading, Action, Character, Parenthetical, Dialogue and Transition element.
    void CompleteElements();
    // Appends the set a new script starts with; the list is not emptied first.
    static void MakeDefaultElements(OBElementList& list);
    // Every element prepared in the text, in list order.
    void ApplyElementDefinitions();
    // The list becomes a new script's, in place of what it held.
    void ResetElementsToDefaults();

    const OBMoreContinued& GetMoreContinued() const { return mMoreContinued; }
    // Switching automatic continueds off, or changing their mark while they are on, first removes the marks.
    void SetMoreContinued(const OBMoreContinued& settings);
    // The settings a file holds, beside the text it holds: that text already has the marks they made.
    void LoadMoreContinued(const OBMoreContinued& settings) { mMoreContinued = settings; }
    OBAutoContinuedsProcessor& GetAutoContinuedsProcessor() { return *mContinuedsProcessor; }

    OBDeletionMgr& GetDeletionMgr() { return mDeletionMgr; }
    bool HasLockedPages() const;

    // Null when the paragraph's style sheet belongs to no element.
    OBElement* GetElementOfParagraph(const OBTextPosition& position);
    // 0 without an element.
    std::int32_t GetElementTypeOfParagraph(const OBTextPosition& position);
    // Walks back to the nearest Character cue, telling whether Action or Scene Heading paragraphs lay on the way;
    // answers the cue's start and its text, or -1 when there is none.
    std::int32_t FindSpeakerOfParagraph(std::string& name, const OBTextPosition& position, bool& crossedAction,
                                        bool& crossedHeading, bool stripExtension);
    // The start of the first paragraph of the type from the position's paragraph on; -1 when there is none. When
    // asked, tells whether a Scene Heading paragraph lay on the way.
    std::int32_t FindNextParagraphOfType(std::int32_t type, const OBTextPosition& position,
                                         bool* crossedHeading = nullptr);
    // Gives every paragraph of the range the element. Unless told to skip them, a paragraph becoming Parenthetical
    // gains parentheses and one leaving it loses them.
    void SetElementOfRange(const OBElement& element, const OBRangeSpec& spec, bool skipParentheses);
    // The paragraph at the offset takes the element's style and indents, its text and fonts left as they are.
    void ApplyParagraphFormat(const OBElement& element, std::int32_t offset);
    bool HasParagraphFormatOf(const OBElement& element, std::int32_t offset);
    // Hangs a Parenthetical's "(" left of its indent and gives the element named styles in the text.
    void PrepareElement(OBElement* element);

    // The scene list. Text changes only mark it out of date and ask for a rebuild at the next idle delivery; until
    // then the queries answer from the old list.
    void SceneListChanged();
    void UpdateSceneListNow();
    void RebuildSceneList();
    // The scenes whose range reaches into the given range; an empty heading ending the text counts.
    void CollectScenes(SceneList& scenes, const OBRangeSpec& spec);
    std::int32_t GetSceneCount() const { return static_cast<std::int32_t>(mScenes.size()); }
    // An edit asked for the list's rebuild at the next idle delivery, which tells the script's observers; until then
    // the list answers by walking scenes.
    bool IsSceneListRebuildDue() const { return mSceneListRebuildDue; }
    // The empty reference, and -1, for an index outside the list.
    OBParagraphRef GetScene(std::int32_t index) const;
    std::int32_t GetSceneStart(std::int32_t index) const;
    // The scene count when absent.
    std::int32_t FindScene(const OBParagraphRef& scene) const;
    // The scene's heading paragraph, its mark left out, as the list found it; none while the list is out of date or
    // for an index outside it.
    std::optional<OBGenericRange<int>> HeadingRange(std::int32_t index) const;
    SceneList::const_iterator ScenesBegin() const { return mScenes.begin(); }
    SceneList::const_iterator ScenesEnd() const { return mScenes.end(); }
    // The scene count for text before the first heading; -1 for an empty text.
    std::int32_t SceneIndexOfParagraph(std::int32_t offset);
    std::int32_t SceneIndexAtSelection();

    // Scene edits rebuild the list at once. An index must be below the scene count, else OBAssert.
    void AddSceneAtEnd();
    void InsertSceneBefore(std::int32_t index);
    void DeleteScene(std::int32_t index);
    // The highest first, so that the others keep their indices.
    void DeleteScenes(const SceneList& scenes);
    void SetElementTypeOfRange(std::int32_t type, const OBRangeSpec& spec, bool skipParentheses);
    // In front of the scene at the index; at or past the scene count, after the last scene.
    void InsertScenes(OBSceneCopyScrap& scrap, std::int32_t index);

    // The scene clipboard. A copy puts the scenes' text, in the list's order, beside a scene scrap; cut and clear
    // are one undo step each. Paste inserts the clipboard's scenes after the scene at the index (-1: in front of
    // the first); the clipboard must hold scenes.
    void CopyScenes(const SceneList& scenes);
    void CutScenes(const SceneList& scenes);
    void ClearScenes(const SceneList& scenes);
    void PasteScenes(std::int32_t index);

    // Beside the stored text: the length of the text before the first scene and of each scene, then the page label
    // of each heading. Reading passes over them.
    void WriteSceneLengths(OBOStream& stream);
    // The text before the first scene, the whole text when there is none; empty when the first scene starts the text.
    OBGenericRange<int> LeadInRange();
    // Its length in eighths of a page; "0" without a lead-in, and without any scene.
    std::string LeadInLengthText();
    void ReadSceneLengths(OBIStream& stream);

    // The range's height over the page's text height.
    static float TextAreaHeightRatio(const OBGenericRange<int>& range, OBSPText& text);

    OBUndoMgr* GetUndoMgr() override { return mUndoMgr; }
    // Scene titles, summaries, colours and numbers get an entry of their own; other actions go to the text.
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t action) override;
    // Inside an open scene-property group, before the edit: the group remembers the scenes and their values.
    void CaptureSceneProperties(std::int32_t action, const SceneList& scenes);
    // Each one undo step, taken only when the scene's value differs; true when the scene changed. A scene number is
    // drawn in the margins at once and announced.
    bool EditSceneTitle(const OBParagraphRef& scene, const std::string& title);
    bool EditSceneSummary(const OBParagraphRef& scene, const std::string& summary);
    bool EditSceneNumber(const OBParagraphRef& scene, const std::string& number);
    void Notify(const OBNotification& notification) override;

private:
    void SetElementOfParagraph(const OBElement& element, std::int32_t offset, bool skipParentheses);
    void RemoveParentheses(std::int32_t offset);
    void AddParentheses(std::int32_t offset);
    std::int32_t ParagraphStart(std::int32_t offset);
    // The paragraph holding the offset, without its mark.
    OBGenericRange<int> ParagraphText(std::int32_t offset);
    // With each scene's range and its heading's, in one pass over the paragraphs of the whole text.
    void CollectAllScenes(SceneList& scenes, std::vector<OBGenericRange<int>>& ranges,
                          std::vector<OBGenericRange<int>>& headings);
    // An empty heading after the text's last mark is a scene, though its range is empty.
    bool EndsInEmptyHeading(std::int32_t documentEnd);
    // As resolved when the list was built, while the list is up to date.
    OBGenericRange<int> SceneRange(std::int32_t index);
    std::int32_t FindSceneContaining(std::int32_t first, std::int32_t last, std::int32_t offset);
    void DeleteLastScene(std::int32_t index, OBGenericRange<int> range);
    void CheckSceneIndex(std::int32_t index) const;
    void StartObserving();
    // No colour, then the seven scene colours, named from the program's strings.
    void InitSceneColors();

    OBUndoMgr* mUndoMgr;
    const std::int32_t mScrapSourceId;
    SceneList mScenes;
    std::vector<OBGenericRange<int>> mSceneRanges;
    std::vector<OBGenericRange<int>> mHeadingRanges;
    bool mSceneListOutOfDate = true;
    bool mSceneListRebuildDue = false;
    OBElementList mElements;
    OBMoreContinued mMoreContinued;
    OBDeletionMgr mDeletionMgr;
    // Last: the text reaches the members above through the script, so they are made before it and outlive it.
    std::unique_ptr<OBSPText> mText;
    // After the text, which it works on.
    std::unique_ptr<OBAutoContinuedsProcessor> mContinuedsProcessor;
};
