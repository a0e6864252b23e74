/*
 * Reduces the desktop's "mailto" handler and the presence of the sender program to one code.
 * ClientCode passes CurrentDesktop's answer to CodeFor, which needs both and compares handler
 * names without regard to case. HasSender looks for the program directly, past both the kept
 * answer and a test's desktop.
 */
#include "Macintosh/documents/OMDefaultMailClient.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "platform/toolbox/LaunchServices.h"

#include <array>
#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::seconds kDesktopKept{30};

struct KnownClient {
    const char* handler;
    std::int32_t code;
};
constexpr std::array<KnownClient, 2> kKnownClients{{{"com.apple.Mail", OMDefaultMailClient::kMail},
                                                     {"com.microsoft.Entourage", OMDefaultMailClient::kEntourage}}};

std::optional<OMDefaultMailClient::Desktop>& TestingDesktop()
{
    static std::optional<OMDefaultMailClient::Desktop> desktop;
    return desktop;
}

} // namespace

std::int32_t OMDefaultMailClient::ClientCode()
{
    return CodeFor(CurrentDesktop());
}

std::int32_t OMDefaultMailClient::CodeFor(const Desktop& desktop)
{
    if (desktop.mailtoHandler.empty() || !desktop.hasSender)
        return kNotOffered;
    for (const KnownClient& known : kKnownClients)
        if (OBStringUtil::EqualNoCase(desktop.mailtoHandler, known.handler))
            return known.code;
    // Any other handler gets its message through the sender.
    return kMail;
}

OMDefaultMailClient::Desktop OMDefaultMailClient::CurrentDesktop()
{
    // A test's desktop leaves the kept answer untouched, so clearing it brings the real desktop
    // back.
    if (TestingDesktop())
        return *TestingDesktop();
    static Desktop kept;
    static std::optional<std::chrono::steady_clock::time_point> askedAt;
    const auto now = std::chrono::steady_clock::now();
    // An empty askedAt forces the first query. An answer 30 seconds old is still used, one of 31
    // seconds is replaced; the steady clock ignores changes of the system time.
    if (!askedAt || now - *askedAt > kDesktopKept) {
        kept = {CopyDefaultHandlerForURLScheme("mailto"), LSProgramOnPath(kSender)};
        askedAt = now;
    }
    return kept;
}

bool OMDefaultMailClient::HasSender()
{
    return LSProgramOnPath(kSender);
}

void OMDefaultMailClient::SetDesktopForTesting(std::optional<Desktop> desktop)
{
    TestingDesktop() = std::move(desktop);
}
