/*
 * Gathers helpers for colours, the default mail program, truncated text, the screen area and the
 * cursor. Colours come from a fixed palette of sixteen entries, and a lookup by index or name that
 * misses it asks the user through OMPickColor. The remaining helpers are short steps over the
 * toolbox and drawing layers.
 */
#include "Core/Macintosh/base/OMCarbonUtils.h"

#include "Core/Macintosh/base/OMApp.h"

#include "Core/Common/values/OBHighlighterColor.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/toolbox/Cursors.h"
#include "platform/drawing/DrawingDisplays.h"
#include "platform/toolbox/LaunchServices.h"

#include <array>

namespace {

// Red, green and blue in 16 bits each. A row's position is the index callers pass, so moving a row
// means moving its name in kStandardColorNames too.
constexpr std::array<std::array<std::uint16_t, 3>, 16> kStandardColors{{
    {0xFFFF, 0xFFFF, 0xFFFF},
    {0xFC00, 0xF370, 0x052F},
    {0xFFFF, 0x648A, 0x028C},
    {0xDD6B, 0x08C2, 0x06A2},
    {0xF2D7, 0x0856, 0x84EC},
    {0x46E3, 0x0000, 0xA53E},
    {0x0000, 0x0000, 0xD400},
    {0x0241, 0xAB54, 0xEAFF},
    {0x1F21, 0xB793, 0x1431},
    {0x0000, 0x64AF, 0x11B0},
    {0x5600, 0x2C9D, 0x0524},
    {0x90D7, 0x7160, 0x3A34},
    {0xC000, 0xC000, 0xC000},
    {0x8000, 0x8000, 0x8000},
    {0x4000, 0x4000, 0x4000},
    {0x0000, 0x0000, 0x0000},
}};

// In the order of kStandardColors.
constexpr std::array<std::string_view, 16> kStandardColorNames{
    "White", "Yellow", "Orange", "Red",   "Pink",        "Violet",     "Blue",      "Cyan",
    "Light Green", "Green", "Brown", "Light Brown", "Light Gray", "Granite", "Dark Gray", "Black",
};

constexpr std::uint32_t kHighlightCode = 0x486C6774; // 'Hlgt'
// The picker's prompt is the system's own text.
constexpr const char* kPickerPrompt = "Select a color:";

std::optional<OBColor> AskFromBlack()
{
    OBColor color = OBColor::Black();
    if (!OMPickColor(color))
        return std::nullopt;
    return color;
}

int LeftOfText(const Drawing::Rect& bounds, double width, Drawing::TextJustification justification)
{
    // For bounds from 10 to 110 and text 40 wide, centred text starts at 40 and right-aligned text
    // at 70.
    switch (justification) {
    case Drawing::TextJustification::Center:
        return bounds.left + static_cast<int>((bounds.Width() - width) / 2);
    case Drawing::TextJustification::Right:
        return bounds.right - static_cast<int>(width);
    case Drawing::TextJustification::Left:
        break;
    }
    return bounds.left;
}

} // namespace

OBColor OMNoColor()
{
    // Each channel lies above 0xFFFF, the palette's highest value, so this equals no standard
    // colour.
    return {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
}

OBColor OMStandardColor(unsigned index)
{
    // An index above 15 makes at() throw std::out_of_range.
    const auto& channels = kStandardColors.at(index);
    return {channels[0], channels[1], channels[2]};
}

OBColor OMColorForIndex(unsigned index)
{
    // Indexes 0 to 15 are answered from the palette; from 16 on the user is asked, and declining
    // gives OMNoColor.
    if (index < kStandardColors.size())
        return OMStandardColor(index);
    return AskFromBlack().value_or(OMNoColor());
}

bool OMPickColor(OBColor& color)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseColor;
    question.mMessage = kPickerPrompt;
    question.mColor = color;
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    // Unless the answer is OK, the caller's colour stays as it was.
    if (answer.mChoice != OBAnswer::kOK)
        return false;
    color = answer.mColor;
    return true;
}

std::optional<OBColor> OMColorFromName(std::string_view name)
{
    // The match is exact and case-sensitive: "Red" is found, while "red" leads to the question.
    for (unsigned index = 0; index < kStandardColorNames.size(); ++index)
        if (kStandardColorNames[index] == name)
            return OMStandardColor(index);
    return AskFromBlack();
}

int OMIndexOfColor(const OBColor& color)
{
    // All channels must match exactly; a near shade gives -1.
    for (unsigned index = 0; index < kStandardColors.size(); ++index)
        if (OMStandardColor(index) == color)
            return static_cast<int>(index);
    return -1;
}

OBColor OMHighlightColor(std::uint32_t code)
{
    if (code != kHighlightCode)
        return OBHighlighterColor(code);
    // Without an application object there is no chosen colour to read, so black stands in.
    return OMApp::GetInstance() ? OMApp::GetInstance()->GetHighlightColor() : OBColor::Black();
}

OMMailClient OMDefaultMailClient()
{
    const std::string handler = CopyDefaultHandlerForURLScheme("mailto");
    if (OBStringUtil::EqualNoCase(handler, "com.apple.Mail"))
        return kOMMailClientMail;
    if (OBStringUtil::EqualNoCase(handler, "com.microsoft.Entourage"))
        return kOMMailClientEntourage;
    return kOMMailClientOther;
}

void OMDrawTruncatedThemeText(Drawing::Port& port, std::string_view roman, const Drawing::Rect& bounds,
                              Drawing::TextJustification justification)
{
    const Drawing::Truncation line = port.TruncateText(roman, bounds.Width(), Drawing::TruncationPlace::End);
    // Measured after truncation, so the text is justified by the width that is drawn.
    const double width = port.TextWidth(line.text);
    // Text is drawn from its baseline: a top of 20 and an ascent of 12 put it at 32.
    port.MoveTo({LeftOfText(bounds, width, justification), bounds.top + port.GetFontInfo().ascent});
    port.DrawText(line.text);
}

OBGenericRect<int> OMAvailableScreenBounds()
{
    const std::vector<Drawing::Display> displays = Drawing::ActiveDisplays();
    // With no active display the result is a default rectangle, and front() is not reached.
    if (displays.empty())
        return {};
    const Drawing::Rect& area = displays.front().available;
    return {area.left, area.top, area.right, area.bottom};
}

std::uint32_t OMDoubleClickTime()
{
    return GetDblTime();
}

void OMSetCursorByID(std::int16_t cursorID)
{
    if (cursorID == 0)
        SetArrowCursor();
    else
        SetCursorFromResource(cursorID);
}
