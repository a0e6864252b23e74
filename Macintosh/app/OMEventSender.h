// The command `ombrel-event CLASS ID [VALUE]`: sends one event to the running word processor and prints its reply.
// VALUE goes as text for `ptex` and as a 16-bit number for any other event.
#pragma once

#include "platform/toolbox/AppleEvents.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class OMEventSender {
public:
    static constexpr int kUsageStatus = 2;

    static std::string Usage();
    // The event the arguments name; nothing, with the reason in `problem`, when they name none.
    static std::optional<AppleEvent> EventOf(const std::vector<std::string>& arguments, std::string& problem);
    // The exit status: 0 when the program answered without error, 1 when it answered an error or was not reached.
    static int Run(const std::vector<std::string>& arguments, const std::string& address, std::ostream& output,
                   std::ostream& errors, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // What is printed of a reply's direct object: text as it came, a number in decimal, nothing for null.
    static std::string Printed(const AppleEventDesc& desc);
};
