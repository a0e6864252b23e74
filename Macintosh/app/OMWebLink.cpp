#include "Macintosh/app/OMWebLink.h"

#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCRef.h"

namespace {

std::string PercentEncoded(const std::string& text)
{
    // The function by itself leaves characters that are legal in a URL alone, so reserved ones are
    // listed to be escaped too: "1.2+3" becomes "1.2%2B3".
    const OMCString escaped(CFURLCreateStringByAddingPercentEscapes(nullptr, OMCString(text).Get(), nullptr,
                                                                    CFSTR("!$&'()*+,/:;=@[]"), kCFStringEncodingUTF8),
                            true);
    return escaped.ToStdString();
}

std::string PathFor(std::int32_t command)
{
    switch (command) {
    case kCmdHomePage: return "/";
    case kCmdSupportPage: return "/support/";
    case kCmdUpdateCheckPage:
        return UpdateCheckPath(OMCBundle().GetInfoString(CFSTR("CFBundleVersion")));
    case kCmdHelpPage: return "/help";
    case kCmdFeedbackPage: return "/company/feedback.php?id=feedback";
    default: return {};
    }
}

} // namespace

std::string UpdateCheckPath(const std::string& version)
{
    return "/support/checkupdate.php4?product=ob&version=" + PercentEncoded(version);
}

std::string WebLinkFor(std::int32_t command)
{
    const std::string path = PathFor(command);
    const std::string host = OMCBundle().GetInfoString(CFSTR("OBWebSiteHost"));
    if (path.empty() || host.empty())
        return {};
    return "https://" + host + path;
}

void OpenWebLink(std::int32_t command)
{
    if (const std::string link = WebLinkFor(command); !link.empty())
        OBApplicationLauncher::Get().OpenURL(link);
}
