/*
 * Routes the free question functions to the installed dialog factory and supplies the filters that
 * judge typed text. A filter is passed along with AskForText, whose implementation consults
 * Validate; a refusal there keeps the question open. The number filter raises its own alert
 * through the same factory, so both need it installed.
 */
#include "Core/Common/questions/OBDialogFactory.h"

#include "Core/Common/strings/OBStringUtil.h"

#include <cstdlib>

OBDialogFactory& OBDialogFactory::Get()
{
    OBDialogFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBDialogFactory");
    return *factory;
}

std::int32_t OBAskTextResult::AsInt() const
{
    // atoi reads leading digits and stops at the first other character, so "12 pt" gives 12.
    return std::atoi(mText.c_str());
}

bool Filter::Validate(const std::string&, std::int32_t, std::int32_t, const std::string&, bool) const
{
    // The plain filter lets any text stand.
    return true;
}

NumberRangeFilter::NumberRangeFilter(std::int32_t minimum, std::int32_t maximum)
    : Filter(kNumberRange), mMinimum(minimum), mMaximum(maximum)
{
}

bool NumberRangeFilter::Validate(const std::string& current, std::int32_t start, std::int32_t end,
                                 const std::string& inserted, bool final) const
{
    std::string text = current;
    // Works on a copy: "12" with [1, 2) replaced by "5" is judged as "15".
    OBStringUtil::ReplaceRange(text, start, end, inserted);
    const std::int32_t number = std::atoi(text.c_str());
    // With bounds 10 to 99, typing the "1" of "15" must pass although 1 is too small, so the
    // bounds count only on confirmation.
    if (!final || (mMinimum <= number && number <= mMaximum))
        return true;
    // Kind 0 has a single OK button and always answers 0, so the result is not needed.
    OBShowAlert("Please enter a value between " + std::to_string(mMinimum) + " and " + std::to_string(mMaximum) + ".",
                {}, 0, OBDialogTypeCaution);
    return false;
}

std::int32_t OBShowAlert(const std::string& message, const std::string& explanation, std::int32_t kind,
                         const OBDialogType& type, std::int32_t window, const std::string& first,
                         const std::string& second)
{
    return OBDialogFactory::Get().ShowAlert(message, explanation, kind, type, window, first, second);
}

std::int32_t OBShowThreeButtonAlert(const std::string& title, const std::string& explanation,
                                    const std::string& message, const std::string& first,
                                    const std::string& second, const std::string& third)
{
    return OBDialogFactory::Get().ShowThreeButtonAlert(title, explanation, message, first, second, third);
}

OBAskTextResult OBAskForText(const std::string& prompt, const std::string& title, const std::string& defaultText,
                             const std::string& okTitle, const Filter& filter)
{
    return OBDialogFactory::Get().AskForText(prompt, title, defaultText, okTitle, filter);
}
