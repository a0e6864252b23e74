// Binds the dialogs a tagging window opens: the add-element dialog, the confirmations, the category dialog
// and the element links window.
#pragma once

class TaggingWindow;

class TaggingDialogs {
public:
    // Binding again replaces the same bindings.
    static void Attach(TaggingWindow& window);
};
