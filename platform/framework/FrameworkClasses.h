// The framework's own classes in the class registry.
#pragma once

// Registers the framework's panes, views, controls and dialog box under their class identifiers.
void RegisterFrameworkClasses();
