// Which mail program the desktop hands "mailto" links to, as the e-mail command knows them. Here no mail program is
// driven directly: a message is composed through "xdg-email", which needs a "mailto" handler to hand it to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class OMDefaultMailClient {
public:
    enum Code : std::int32_t { kMail = 0, kEntourage = 1, kNotOffered = 2 };
    static constexpr const char* kSender = "xdg-email";

    // What the desktop offers.
    struct Desktop {
        // The desktop entry of the "mailto" handler; empty when there is none.
        std::string mailtoHandler;
        bool hasSender = false;
    };

    static std::int32_t ClientCode();
    static std::int32_t CodeFor(const Desktop& desktop);
    // Asked anew at most every half minute, as menus ask often and the desktop answers slowly.
    static Desktop CurrentDesktop();
    // Whether the sender can be started now, whatever the desktop said a moment ago.
    static bool HasSender();
    // Tests give the desktop in place of the real one's answer.
    static void SetDesktopForTesting(std::optional<Desktop> desktop);
};
