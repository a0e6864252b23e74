#include "Common/reports/OBPrintCardsDialog.h"

#include <charconv>
#include <optional>

namespace {

// Nothing for a text that is no whole number: a control's message must not end in an exception.
std::optional<std::int32_t> CountFromText(const std::string& text)
{
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return count;
}

} // namespace

void OBPrintCardsDialog::SetAcross(const std::string& count)
{
    if (const std::optional<std::int32_t> item = CountFromText(count))
        SetAcrossItem(*item);
}

void OBPrintCardsDialog::SetDown(const std::string& count)
{
    if (const std::optional<std::int32_t> item = CountFromText(count))
        SetDownItem(*item);
}
