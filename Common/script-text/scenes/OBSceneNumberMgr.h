// The scene numbers of one script and the options with which they are printed. The numbers live in the paragraph
// runs; this is the one place that reads and writes them, and the runs' other marks, by position.
#pragma once

#include "Common/script-text/OBParDataInfo.h"
#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>

class OBAbstractParagraphDataMgr;
class OBElement;
class OBSPParagraphRun;
class OBSPText;
class OBTextPosition;

// The texts of a paragraph run addressed by number; any other number reads empty, is never found and writes nothing.
enum class OBParagraphMarkKind : std::int32_t { Number = 0, Label = 1, Bookmark = 2, SceneSummary = 3 };

class OBSceneNumberMgr : public OBStreamObject {
public:
    // Both margins shown, at 0.75 and 7.38 inches, in the application's font at 12 points.
    OBSceneNumberMgr();

    // Until attached, every search finds nothing and every change does nothing.
    void SetText(OBSPText& text);

    // The font frame, both switches as 2-byte booleans, both locations as 4-byte values. The font read becomes
    // what the font mapping makes of it.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const OBFontSpec& GetFontSpec() const { return mFontSpec; }
    // A font that is not installed becomes "Courier Ombrel".
    void SetFontSpec(const OBFontSpec& spec);
    bool GetShowNumbersOnLeft() const { return mShowNumbersOnLeft; }
    void SetShowNumbersOnLeft(bool show) { mShowNumbersOnLeft = show; }
    bool GetShowNumbersOnRight() const { return mShowNumbersOnRight; }
    void SetShowNumbersOnRight(bool show) { mShowNumbersOnRight = show; }
    // In points.
    std::int32_t GetLeftLocation() const { return mLeftLocation; }
    void SetLeftLocation(std::int32_t points) { mLeftLocation = points; }
    std::int32_t GetRightLocation() const { return mRightLocation; }
    void SetRightLocation(std::int32_t points) { mRightLocation = points; }

    // The start of the scene heading holding the position or preceding it; -1 when none does.
    std::int32_t SceneHeadingAt(const OBTextPosition& position);
    static std::string GetRunMark(const OBSPParagraphRun& run, OBParagraphMarkKind kind);
    // "" when no run holds the position.
    std::string GetParagraphMark(OBParagraphMarkKind kind, const OBTextPosition& position);
    // "" when no scene heading holds or precedes the position.
    std::string GetSceneNumberTextAt(const OBTextPosition& position);
    // An empty mark makes no run where there is none.
    void SetParagraphMark(OBParagraphMarkKind kind, const std::string& text, const OBTextPosition& position);
    // Nothing when no scene heading holds or precedes the position.
    void SetSceneNumberAt(const std::string& text, const OBTextPosition& position);
    // The same for a number the writer sees change: the text is told, its margins are drawn again at once and the
    // change is announced.
    void ChangeSceneNumberAt(const std::string& text, const OBTextPosition& position);
    // A null run is first made at the range's start.
    void SetNumberOfRun(OBSPParagraphRun* run, OBGenericRange<std::int32_t> paragraph, const std::string& number);
    bool HasAnyMark(OBParagraphMarkKind kind);
    // The nearest run with a mark of the kind, of the element's paragraphs when one is given.
    OBParDataInfo FindMarkedParagraph(OBParagraphMarkKind kind, const OBTextPosition& position,
                                      OBSearchDirection direction, const OBElement* element);
    // Both the text and each mark are compared without what follows their last "." (unless it stands first), so
    // "12.5" finds scene 12. -1 when none matches.
    std::int32_t FindParagraphByMark(OBParagraphMarkKind kind, const std::string& text);

    // The number following that of the previous numbered scene; "" at offset 0.
    std::string NextSceneNumber(const OBTextPosition& position, const OBElement& element);
    // A number that sorts between the numbered scenes around the position, which precedes lastNumbered, the start
    // of the text's last numbered scene; the existing numbers stay as they are.
    std::string InsertedSceneNumber(std::int32_t lastNumbered, const OBTextPosition& position,
                                    const OBElement& element);
    // Numbers the element's paragraphs from the start position on, the first with the start text. Keeping existing
    // numbers gives only the unnumbered ones numbers in between. Starting at the selection starts at its scene.
    void NumberScenes(const OBElement& element, bool keepExisting, const std::string& startText,
                      const OBTextPosition& start);
    // In the element's paragraphs, or in every run when none is given.
    void ClearMarks(OBParagraphMarkKind kind, const OBElement* element);
    void ClearSceneNumbers(const OBElement* element);

private:
    OBSPParagraphRun* RunAtIndex(std::int32_t index) const;
    OBSPParagraphRun* RunHolding(std::int32_t offset) const;
    bool IsOfElement(std::int32_t offset, const OBElement* element) const;
    std::int32_t Offset(const OBTextPosition& position) const;
    OBGenericRange<std::int32_t> ParagraphAt(std::int32_t offset) const;
    std::string NumberBefore(std::int32_t offset, const OBElement& element);
    void PostChanged() const;

    OBSPText* mText = nullptr;
    OBAbstractParagraphDataMgr* mParagraphDataMgr = nullptr;
    OBFontSpec mFontSpec;
    bool mShowNumbersOnLeft = true;
    bool mShowNumbersOnRight = true;
    std::int32_t mLeftLocation = 54;
    std::int32_t mRightLocation = 531;
};
