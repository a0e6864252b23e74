// Goes to the next or previous paragraph of an element, named by its display name, or to a paragraph that starts
// with a typed text.
#pragma once

#include "Common/script-pane/finders/OBFinder.h"

#include <memory>

class OBElement;

class OBParagraphFinder : public OBFinder {
public:
    OBParagraphFinder();
    ~OBParagraphFinder() override;

    // An element name the script does not know does nothing; no further paragraph of it beeps.
    void GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& elementName) override;
    // Selects the nearest paragraph of the element after, or before, the selection start, without its mark; beeps
    // when there is none.
    static void GoToParagraphOf(const OBElement& element, bool previous, OBTextDisplay& display);
    // Finds the start text, in its case and not only as a whole word, in the active display's text (the given
    // display's when no display manager answers), and selects it. The element name is not consulted.
    void FindText(bool previous, OBTextDisplay& display, const std::string& elementName,
                  const std::string& startText);

private:
    // A find engine over the display it last searched.
    class Engine;
    std::unique_ptr<Engine> mFindReplace;
};
