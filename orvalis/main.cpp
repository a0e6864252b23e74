// Entry routine of the advice browser: starts the toolbox and runs the application object until it quits.
#include "advice/ui/App.h"
#include "platform/UEnvironment.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    advice::App application;
    return application.Run(std::vector<std::string>(argv + 1, argv + argc));
}
