/*
 * Turns command-line words into one Apple event, sends it, and turns the reply into printed text
 * and an exit status. Run drives the steps in order: EventOf checks the words and builds the
 * event, AESend delivers it under the timeout, and Printed renders the reply's direct object. The
 * first step that fails writes its reason to the error stream and ends the run, so output gets
 * text only after a reply without error.
 */
#include "Macintosh/app/OMEventSender.h"

#include "Core/Common/strings/OBFourCharCode.h"

#include <charconv>
#include <cstdint>

namespace {

constexpr AEEventID kPutText = FourCC("ptex");

std::optional<OSType> FourCharacters(const std::string& text)
{
    // The size counts bytes, so a letter that takes two bytes in UTF-8 counts twice.
    if (text.size() != 4)
        return std::nullopt;
    return OBFourCharCode(text).GetCode();
}

std::optional<std::int16_t> ShortNumber(const std::string& text)
{
    std::int16_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number. from_chars stops at the first character it cannot use, so
    // "12x" fails on the end, while "40000" and an empty text fail on the error code.
    if (problem != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string OMEventSender::Usage()
{
    return "Usage: ombrel-event CLASS ID [VALUE]\n"
           "Sends an event to the running word processor and prints its reply.\n"
           "CLASS and ID have four characters each; VALUE is text for ptex, a number from -32768 to 32767 otherwise.\n";
}

std::optional<AppleEvent> OMEventSender::EventOf(const std::vector<std::string>& arguments, std::string& problem)
{
    if (arguments.size() < 2 || arguments.size() > 3) {
        problem = "expected CLASS ID [VALUE]";
        return std::nullopt;
    }
    const std::optional<OSType> eventClass = FourCharacters(arguments[0]);
    const std::optional<OSType> eventID = FourCharacters(arguments[1]);
    if (!eventClass || !eventID) {
        problem = "CLASS and ID must have four characters each";
        return std::nullopt;
    }
    AppleEvent event{*eventClass, *eventID, {}};
    if (arguments.size() == 3) {
        if (*eventID == kPutText) {
            event.directObject = {typeText, arguments[2]};
        } else if (const std::optional<std::int16_t> number = ShortNumber(arguments[2])) {
            // The number travels as two bytes, the high one first: -2 has the bits 0xFFFE and goes
            // as FF, then FE.
            const auto bits = static_cast<std::uint16_t>(*number);
            event.directObject = {typeSInt16, std::string{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFF)}};
        } else {
            problem = "VALUE must be a number from -32768 to 32767";
            return std::nullopt;
        }
    }
    return event;
}

std::string OMEventSender::Printed(const AppleEventDesc& desc)
{
    if (desc.type == typeText)
        return desc.data + "\n";
    if (desc.type == typeSInt16 && desc.data.size() == 2) {
        // Going through unsigned char keeps a byte above 0x7F from spreading its sign into the
        // other byte: FF and FE give 0xFFFE, printed as -2.
        const auto bits = static_cast<std::uint16_t>((static_cast<unsigned char>(desc.data[0]) << 8) |
                                                     static_cast<unsigned char>(desc.data[1]));
        return std::to_string(static_cast<std::int16_t>(bits)) + "\n";
    }
    return {};
}

int OMEventSender::Run(const std::vector<std::string>& arguments, const std::string& address, std::ostream& output,
                       std::ostream& errors, std::chrono::milliseconds timeout)
{
    std::string problem;
    const std::optional<AppleEvent> event = EventOf(arguments, problem);
    if (!event) {
        errors << "ombrel-event: " << problem << "\n" << Usage();
        return kUsageStatus;
    }
    AppleEventReply reply;
    const OSErr sent = AESend(address, *event, reply, timeout);
    if (sent == procNotFound) {
        errors << "ombrel-event: the word processor is not running\n";
        return 1;
    }
    if (sent != noErr) {
        errors << "ombrel-event: the word processor did not answer (error " << sent << ")\n";
        return 1;
    }
    // Here the event did arrive and the error is the program's own answer, unlike the failures to
    // deliver above.
    if (reply.result != noErr) {
        errors << "ombrel-event: the word processor answered error " << reply.result << "\n";
        return 1;
    }
    output << Printed(reply.directObject);
    return 0;
}
