/*
 * Asks the interaction service for a colour, widening the channels from 8 to 16 bits for the
 * question and narrowing them again for the answer.
 */
#include "platform/rbframework/SelectColor.h"

#include "Core/Common/questions/OBUserInteraction.h"

namespace {

// The interaction service's colours have 16 bits a channel.
constexpr std::uint32_t kChannelScale = 257;

} // namespace

bool SelectColor(Color& color, const std::string& prompt)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseColor;
    question.mMessage = prompt;
    // 255 * 257 is 65535, so full brightness stays full.
    question.mColor = OBColor(static_cast<std::uint32_t>(color.Red()) * kChannelScale,
                              static_cast<std::uint32_t>(color.Green()) * kChannelScale,
                              static_cast<std::uint32_t>(color.Blue()) * kChannelScale);
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    // Any answer but OK leaves the caller's colour untouched.
    if (answer.mChoice != OBAnswer::kOK)
        return false;
    // The division undoes the scaling exactly for an unchanged colour; values between steps round
    // down, as 300 / 257 gives 1.
    color = Color(static_cast<int>(answer.mColor.GetRed() / kChannelScale), static_cast<int>(answer.mColor.GetGreen() / kChannelScale),
                  static_cast<int>(answer.mColor.GetBlue() / kChannelScale));
    return true;
}
