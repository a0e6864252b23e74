// The dialog layer's panes, views and dialogs in the class registry.
#pragma once

// Registers them under their class identifiers, after the framework's own.
void RegisterDialogClasses();
