// Binds the dialogs a tagging window opens: the add-element dialog and the two confirmations.
#pragma once

class TaggingWindow;

class TaggingDialogs {
public:
    // Binding again replaces the same bindings.
    static void Attach(TaggingWindow& window);
};
