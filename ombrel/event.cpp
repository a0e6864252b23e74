// Entry routine of `ombrel-event`: one event to the running word processor, its reply on the terminal.
#include "Core/Common/base/OBException.h"
#include "Macintosh/app/OMEventSender.h"
#include "Macintosh/app/OMOmbrelApp.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << OMEventSender::Usage();
        return 0;
    }
    try {
        return OMEventSender::Run(arguments, AppleEventServer::AddressFor(OMOmbrelApp::kSignature), std::cout,
                                  std::cerr);
    } catch (const OBException& exception) {
        std::cerr << "ombrel-event: " << exception.GetMessage() << std::endl;
        return 1;
    }
}
