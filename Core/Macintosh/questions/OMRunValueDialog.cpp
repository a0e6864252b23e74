/*
 * Asks a text question through the interaction service and writes the caller's number only after
 * the whole reply has parsed.
 */
#include "Core/Macintosh/questions/OMRunValueDialog.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"

#include <charconv>

namespace {

// Leading and trailing blanks aside, the whole text is the number.
bool ReadWholeNumber(const std::string& text, std::int32_t& number)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return false;
    const char* end = text.data() + last + 1;
    // For " 12 " first is 1 and last is 2, so parsing must stop at index 3. "12a" and "1 2" stop
    // early and fail; "+5" fails because from_chars takes no plus sign, and 2147483648 because it
    // overflows.
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    return error == std::errc() && stop == end;
}

} // namespace

bool OMRunValueDialog(const std::string& title, const std::string& label, std::int32_t& value)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::Text;
    question.mTitle = title;
    question.mMessage = label;
    question.mText = OBStringUtil::IntToString(value);
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    std::int32_t entered = 0;
    if (answer.mChoice != OBAnswer::kOK || !ReadWholeNumber(answer.mText, entered))
        return false;
    value = entered;
    return true;
}
