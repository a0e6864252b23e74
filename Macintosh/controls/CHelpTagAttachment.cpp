/*
 * Hands a control its two help texts whenever msg_DrawOrPrint reaches the attachment, after the
 * stream constructor has brought them to Mac Roman and Create, filed by Register under class_ID,
 * has built the object from a layout.
 */
#include "Macintosh/controls/CHelpTagAttachment.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/framework/LControls.h"

#include <utility>

namespace {

// Pascal strings held these once; longer texts from a layout are cut as they were.
constexpr std::size_t kLongestText = 255;

std::string TagTextOf(LStream& stream, const char* key)
{
    // Conversion comes before the cut, so the limit counts Mac Roman bytes, one to a character,
    // and no UTF-8 sequence is split.
    std::string text = OBMacRoman::FromUTF8(stream.ReadString(key)).text;
    if (text.size() > kLongestText)
        text.resize(kLongestText);
    return text;
}

} // namespace

CHelpTagAttachment::CHelpTagAttachment(LStream& stream)
    : CHelpTagAttachment(TagTextOf(stream, "main"), TagTextOf(stream, "extended"), stream.ReadCode("embed"))
{
}

CHelpTagAttachment::CHelpTagAttachment(std::string mainText, std::string extendedText, std::int32_t embed)
    : LAttachment(msg_DrawOrPrint), mMainText(std::move(mainText)), mExtendedText(std::move(extendedText)),
      mEmbed(embed)
{
}

std::unique_ptr<LAttachment> CHelpTagAttachment::Create(LStream& stream)
{
    return std::make_unique<CHelpTagAttachment>(stream);
}

void CHelpTagAttachment::Register()
{
    URegistrar::RegisterAttachmentClass(class_ID, &Create);
}

void CHelpTagAttachment::ExecuteSelf(MessageT message, void* parameter)
{
    if (message != msg_DrawOrPrint)
        return;
    // A null parameter or a pane that is not a control gives a null cast and is left alone.
    if (auto* control = dynamic_cast<LControlPane*>(static_cast<LPane*>(parameter)))
        control->SetHelpText(mMainText, mExtendedText);
}
