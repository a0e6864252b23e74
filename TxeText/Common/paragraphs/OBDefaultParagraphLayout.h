// Lays every paragraph of a text out with its engine document's default paragraph format, whatever the paragraphs
// carry: a note's text pasted from a script keeps its indents for the script but is not narrowed by them.
#pragma once

class OBTxeWrapper;

class OBDefaultParagraphLayout {
public:
    // Lays the text out again at once; its stored paragraph formats stay as they are.
    static void Install(OBTxeWrapper& text);
};
