/*
 * Answers help, version and unknown-option requests directly, and otherwise offers the files to a
 * running copy. The result is an exit status, or empty when the caller has to start the program
 * itself.
 */
#include "platform/framework/UCommandLine.h"

#include "platform/toolbox/AppleEvents.h"

#include <iostream>

std::optional<int> UCommandLine::Answer(const OBCommandLine& commandLine, const Program& program)
{
    switch (commandLine.GetRequest()) {
    case OBCommandLine::Request::Help:
        std::cout << program.usage;
        return 0;
    case OBCommandLine::Request::Version:
        std::cout << program.versionText() << std::endl;
        return 0;
    case OBCommandLine::Request::UnknownOption:
        std::cerr << program.command << ": unknown option " << commandLine.GetUnknownOption() << "\n"
                  << program.usage;
        return 2;
    case OBCommandLine::Request::Run:
        break;
    }
    switch (const OSErr handed = program.handOver(commandLine.GetFiles())) {
    case noErr:
        return 0;
    // Only these two errors let startup go on; any other ends with status 1, so no second copy
    // starts beside one that failed the request.
    case procNotFound:
    case errAETimeout:
        return std::nullopt;
    default:
        std::cerr << "The copy of " << program.name << " that is running could not take the request (error "
                  << handed << ")." << std::endl;
        return 1;
    }
}
