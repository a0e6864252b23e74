// Entry routine of the tagging program: starts the toolbox and runs the application object until it quits.
// It has no application of its own yet, so it opens nothing and quits at once.
#include "platform/UEnvironment.h"
#include "platform/rbframework/RBApplication.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

class QuendarPlaceholder : public RBApplication {
protected:
    void Open() override { Quit(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    QuendarPlaceholder application;
    return application.Run(std::vector<std::string>(argv + 1, argv + argc));
}
