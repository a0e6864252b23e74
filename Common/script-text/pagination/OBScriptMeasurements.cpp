/*
 * Turns the heights of laid-out script text into counts of eighths of a page, and reads such
 * counts back as numbers. The two scene functions divide the same summed line height by the same
 * page text height, one rounding up to eighths for display and the other keeping the exact
 * quotient. Paper size and margins are asked for again on each call, so a result holds only for
 * the page setup at that moment.
 */
#include "Common/script-text/pagination/OBScriptMeasurements.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"

#include <charconv>

namespace {

constexpr std::int32_t kEighths = 8;

// 0 where the text does not start with a number.
double ReadNumber(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

} // namespace

std::int32_t TextHeightOfRange(const OBGenericRange<int>& range, OBSPText& text)
{
    // Every line once, empty paragraphs' lines included, and none past the range.
    return text.LinesHeight(range);
}

std::string FormatEighths(std::int32_t height, std::int32_t pageHeight)
{
    // Below 8 the division that follows would make an eighth zero points high, and the next one
    // would divide by it.
    OB_ASSERT(pageHeight >= kEighths, "Common/OBScriptMeasurements");
    if (height == 0)
        return "0";
    const std::int32_t eighth = pageHeight / kEighths;
    // A started eighth counts as a full one: on a page of 648 an eighth is 81, so a height of 850
    // is 10 eighths with 40 left over, hence 11, told as "1 3/8".
    const std::int32_t count = height / eighth + (height % eighth > 0 ? 1 : 0);
    const std::int32_t whole = count / kEighths;
    const std::int32_t rest = count - kEighths * whole;
    if (whole == 0)
        return std::to_string(rest) + "/8";
    if (rest == 0)
        return std::to_string(whole);
    return std::to_string(whole) + " " + std::to_string(rest) + "/8";
}

double ParseEighths(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    const std::size_t slash = text.find('/');
    double whole = 0;
    if (blank == std::string_view::npos && slash == std::string_view::npos)
        whole = ReadNumber(text);
    else if (blank != std::string_view::npos && blank > 0)
        whole = ReadNumber(text.substr(0, blank));
    double fraction = 0;
    if (slash != std::string_view::npos && slash > 0) {
        // One character is enough, as FormatEighths never writes more than 7 before the slash; "1
        // 3/8" gives 1 + 3 * 0.125 = 1.375.
        const double digit = ReadNumber(text.substr(slash - 1, 1));
        if (digit > 0)
            fraction = digit * 0.125;
    }
    return whole + fraction;
}

std::int32_t PaperHeight()
{
    return OBPrintAreaInfo().GetPaperRect().mDimension.mHeight;
}

std::string EighthsOfPaperText(std::int32_t length)
{
    return FormatEighths(length, PaperHeight());
}

std::int32_t PageTextHeight(OBSPText& text)
{
    return PaperHeight() - text.PageData().mTopMargin - text.PageData().mBottomMargin;
}

std::string SceneLengthText(const OBGenericRange<int>& range, OBSPText& text)
{
    return FormatEighths(TextHeightOfRange(range, text), PageTextHeight(text));
}

double ScenePageLength(const OBGenericRange<int>& range, OBSPText& text)
{
    const std::int32_t pageHeight = PageTextHeight(text);
    // A page with no room for text gives 0 here, where SceneLengthText would run into the
    // assertion.
    return pageHeight > 0 ? static_cast<double>(TextHeightOfRange(range, text)) / pageHeight : 0.0;
}
