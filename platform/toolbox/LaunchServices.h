// Which program the desktop hands documents and links to, and starting other programs: by an
// argument vector, never through a shell, detached so that they outlive this one.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The desktop entry (without ".desktop") that opens links of the scheme, "" when none is set.
// Asked of xdg-mime with an argument vector.
std::string CopyDefaultHandlerForURLScheme(const std::string& scheme);

// Whether a program of that name lies, executable, in a folder of the search path.
bool LSProgramOnPath(const std::string& name);
// False when the program could not be started.
bool LSLaunchDetached(const std::string& program, const std::vector<std::string>& arguments);
// The desktop's handler for a web address or a file: "xdg-open" with the target as its one argument.
bool LSOpenWithDesktop(const std::string& target);

// Tests see what would be started: while a recorder is set, it gets the program and its arguments in place of starting
// it, and its answer is the launch's.
using LaunchRecorder = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
void SetLaunchRecorder(LaunchRecorder recorder);
