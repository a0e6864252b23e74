// The advice browser's main window: it opens the current mode's data and glossary files, draws pages by id
// on its canvas with link buttons laid over their link texts, follows the links clicked, keeps the history
// of visited pages with a bar of back buttons, and switches between the modes. It makes all of its buttons
// when it opens and parks those a page does not need.
#pragma once

#include "advice/model/obXMLFileClass.h"
#include "advice/ui/LinkTargets.h"
#include "platform/rbframework/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Canvas;
class CheckBox;
class Graphics;
class Picture;
class StaticText;

namespace advice {

class BackButton;
class LinkButton;
class TextButton;

class DisplayWindow : public Window {
public:
    static constexpr int kLinkButtons = 61;
    static constexpr int kBackButtons = 20;
    static constexpr int kBarButtons = 3;
    static constexpr int kMostColumns = 3;
    static constexpr std::int32_t kTopMargin = 60;

    DisplayWindow();
    ~DisplayWindow() override;

    // Enters the page in the history (outside the start page, for an id above 0) and draws it.
    void ShowPage(const std::string& id);
    // Opens the mode's files and shows its first page; a mode whose files fail leaves everything as it was.
    void ChooseMode(std::int32_t mode);
    // Removes entries from the newest back to the newest that equals `id`, that one too; all without one.
    void ResetHistory(const std::string& id);
    const std::string& GetFont() const { return mFont; }

    void LinkButton_IsPushed(TextButton& button);
    void ExitPB_IsPushed(TextButton& button);
    void BackButton_IsPushed(TextButton& button);

    // Draws the page of the open advice document with that id; an id naming no page draws an empty page.
    void DrawPage(const std::string& pageID);
    // The column geometry of a page of `columns` columns, from the canvas's width; other counts leave
    // columns 1 to 3 as they were.
    void SetMargins(std::int32_t columns);
    // The pen's italic, bold and underline from a text-style code.
    void SetLinkStyle(std::int32_t style);
    // A fresh backdrop for the canvas with the mode's picture, and the pen on it.
    void InitializeCanvas();
    // Every pooled button parked: hidden, disabled, 1 × 1, outside the window.
    void InitLinkButtons();
    // The history bar: the first page visited and the two before the one shown.
    void ShowBackButtons();

    const std::vector<std::string>& History() const { return mHistory; }
    std::int32_t GetCurrentPage() const { return mCurrentPage; }
    std::int32_t& LeftMargin(std::int32_t column) { return mLeftMargin.at(column); }
    std::int32_t RightMargin(std::int32_t column) const { return mRightMargin.at(column); }
    std::int32_t TopMargin() const { return mTopMargin; }
    // The pen of the canvas's backdrop.
    ::Graphics& G() { return *mG; }
    Canvas& Stext() const { return *mStext; }
    StaticText& TitleField() const { return *mTitleField; }
    StaticText& PageNumber() const { return *mPageNumber; }
    StaticText& VersionField() const { return *mVersionField; }
    CheckBox& NumberCB() const { return *mNumberCB; }
    TextButton& ExitPB() const;
    const std::vector<LinkButton*>& LinkButtonArray() const { return mLinkButtonArray; }
    const std::vector<BackButton*>& BackButtonArray() const { return mBackButtonArray; }
    // Where glossary links, file links and the free-association page go; they do nothing by default.
    void SetLinkTargets(std::unique_ptr<LinkTargets> targets) { mLinkTargets = std::move(targets); }

protected:
    void Open() override;
    // Closing the window ends the program, as Exit on the start page does.
    bool CancelClose(bool appQuitting) override;
    bool KeyDown(const std::string& key) override;

private:
    void Layout();
    void CreateControls();
    void SetFile();
    void Init();
    // False when a file failed, with everything left as it was.
    bool OpenFiles();
    bool EnterMode(std::int32_t mode);
    void ChooseStartPageLink(std::string value);
    void FollowLink(const TextButton& button);
    std::shared_ptr<Picture> Backdrop(std::int32_t mode) const;
    std::string TitleOf(const std::string& pageID) const;
    void ShowBackButton(int slot, int& x, const std::string& pageID, const std::string& label);
    void ParkLinkButtons();

    std::unique_ptr<obXMLFileClass> mXMLFile;
    std::unique_ptr<obXMLFileClass> mGlossaryFile;
    std::array<std::int32_t, kMostColumns + 1> mLeftMargin{};
    std::array<std::int32_t, kMostColumns + 1> mRightMargin{};
    std::int32_t mTopMargin = 0;
    std::int32_t mCurrentPage = 0;
    std::shared_ptr<Picture> mCanvasPicture;
    ::Graphics* mG = nullptr;
    std::vector<std::string> mHistory;
    std::string mFont;
    std::string mGlossaryFileName;
    std::string mXMLFileName;
    std::vector<LinkButton*> mLinkButtonArray;
    std::vector<BackButton*> mBackButtonArray;
    Canvas* mStext = nullptr;
    StaticText* mTitleField = nullptr;
    StaticText* mPageNumber = nullptr;
    CheckBox* mNumberCB = nullptr;
    StaticText* mVersionField = nullptr;
    std::unique_ptr<LinkTargets> mLinkTargets = std::make_unique<LinkTargets>();
};

} // namespace advice
