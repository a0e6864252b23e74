// Entry routine of the setup program: adds extras, such as a spelling language, for the user who runs it.
#include "platform/installer/InstallerWizard.h"
#include "platform/framework/UEnvironment.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto problem = UEnvironment::MissingDisplay(argv[0])) {
        std::cerr << *problem << std::endl;
        return 1;
    }
    UEnvironment environment(argc, argv);
    return InstallerWizard::RunInstalled();
}
