// The application's smart type: completes the parts of cues, headings and transitions as they are typed, shows the
// rest of the best candidate after the caret and the candidates in its window, and lets Return in an empty
// paragraph choose the paragraph's element by a letter.
#pragma once

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Common/smart-type/OBSmartTypeSession.h"
#include "Common/smart-type/OBSmartTypeWindow.h"

#include <array>
#include <memory>

class OBElement;
class OBTextKeyEvent;

class OBSmartTypeMgrImp : public OBSmartTypeMgr {
public:
    // Numbered strings: the five part titles from kPartTitles on, then the two window titles.
    static constexpr std::int32_t kPartTitles = 61610;
    static constexpr std::int32_t kCandidatesTitle = 61615;
    static constexpr std::int32_t kChooserTitle = 61616;

    explicit OBSmartTypeMgrImp(std::unique_ptr<OBSmartTypeWindow> window);
    ~OBSmartTypeMgrImp() override;

    bool HandleKey(OBTextKeyEvent& event) override;
    bool HandleIdleKey(OBTextKeyEvent& event) override;
    std::int32_t GetState() const override;
    bool ChoosesElementInEmptyParagraph() const override { return true; }
    bool HandleWindowKey(const OBKeyEvent& event) override;
    void EndSession(bool accept) override;
    void Cancel() override;
    void Reset() override;
    void SelectSession(OBSPText& text, std::int32_t elementType) override;
    void AfterElementChange(OBSPText& text) override;
    bool HandleTextKey(const OBKeyEvent& event, OBSPText& text) override;
    void AfterTextKey(const OBKeyEvent& event, OBSPText& text) override;
    void MouseDown(OBSPText& text, std::int32_t elementType) override;
    void AcceptSelection() override;
    std::string GetPartTitle(OBSPText& text, std::int32_t elementType) override;
    void DrawSuggestion(OBSPText& text, OBGraphics& graphics) override;
    void TextDeleted(OBSPText& text) override;

    OBSmartTypeWindow& GetWindow() { return *mWindow; }
    // Below the line of the paragraph being typed, in screen coordinates; the remembered place when the window does
    // not follow the caret.
    OBGenericPoint<int> GetWindowPosition();
    // Starts completing the part at the caret; force starts it in a paragraph with text even without a match.
    void StartCompletion(bool force);
    // Offers the list of the part after the caret when the caret ends a part.
    bool OfferCompletion();
    // The candidates of the part after the caret; false when there are none.
    bool ShowListForPart(const std::string& prefix);
    void Dismiss();
    // The text still to be typed for the part being completed.
    std::string GetCompletionRemainder();
    // Inserts the rest of the word that the paragraph's end does not already hold, as one undo step.
    void InsertWord(const std::string& word);
    // Inserts at the selection as typed text, one undo step.
    void InsertTyped(const std::string& text);
    // Redraws the suggestion for the current state.
    void DrawSuggestion();

private:
    struct Suggestion {
        OBSPText* text = nullptr;
        std::int32_t offset = 0;
        std::string rest;
    };

    OBSmartTypeSession& SessionFor(std::int32_t elementType);
    bool HandleSessionKey(const OBKeyEvent& event);
    bool HandleCompletingKey(const OBKeyEvent& event);
    bool HandleChoosingKey(const OBKeyEvent& event);
    bool HandleIdleSessionKey(const OBKeyEvent& event);
    bool HandleSpace();
    bool HandleCompletingTab();
    bool HandleRepeatedFirstLetter(const OBKeyEvent& event);
    void ContinueCompletion(const OBKeyEvent& event);
    void OfferAfterKey(const OBKeyEvent& event);
    void ShowCandidates(const std::vector<std::string>& names, const std::string& prefix);
    std::string FirstMatch(const std::vector<std::string>& names, const std::string& prefix) const;
    void ShowWindow(std::int32_t titleNumber);
    void HideWindow();
    void EraseSuggestion();
    void SetSuggestion(Suggestion suggestion);
    void LearnParagraphAtSelection(OBSPText& text);
    void OpenElementChooser();
    void ApplyChosenElement();
    bool IsOnForElementAtSelection();
    bool IsElementAllCapitals();
    std::int32_t ElementTypeAtSelection();

    std::unique_ptr<OBSmartTypeWindow> mWindow;
    std::array<std::unique_ptr<OBSmartTypeSession>, 4> mSessions;
    OBSmartTypeSession* mSession = nullptr;
    std::int32_t mExpectedCaret = 0;
    Suggestion mSuggestion;
};
