// One entry of the mode's glossary: its title above, its text in white on the mode's background, and a Close
// button. Its text is plain: words wrap at the right margin and only LF ends a line.
#pragma once

#include "platform/rbframework/Window.h"

#include <cstdint>
#include <memory>
#include <string>

class Canvas;
class Graphics;
class Picture;
class StaticText;

namespace advice {

class TextButton;

class GlossaryWindow : public Window {
public:
    static constexpr int kWidth = 464;
    static constexpr int kHeight = 360;

    GlossaryWindow();

    // Draws the glossary entry with that id; an id that is no number names entry 0.
    void ShowPage(const std::string& pageID);
    // Places the window over the middle of `owner`.
    void CentreOver(const Window& owner);
    void DrawPage();

    const std::string& Page() const { return mPage; }
    std::int32_t LeftMargin() const { return mLeftMargin; }
    std::int32_t RightMargin() const { return mRightMargin; }
    std::int32_t TopMargin() const { return mTopMargin; }
    Canvas& PageCanvas() const { return *mPageCanvas; }
    StaticText& TitleField() const { return *mTitleField; }
    TextButton& ClosePB() const { return *mClosePB; }
    // The pen of the page picture.
    ::Graphics& G() { return *mG; }

protected:
    void Open() override;

private:
    void CreateControls();
    void Init();
    void PreparePicture();
    void DrawLine(const std::string& line, std::int32_t& y, std::int32_t h);

    std::string mPage;
    std::int32_t mTopMargin = 0;
    std::int32_t mLeftMargin = 0;
    std::int32_t mRightMargin = 0;
    std::shared_ptr<Picture> mPicture;
    ::Graphics* mG = nullptr;
    Canvas* mPageCanvas = nullptr;
    StaticText* mTitleField = nullptr;
    TextButton* mClosePB = nullptr;
};

} // namespace advice
