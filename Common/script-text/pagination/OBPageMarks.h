// The continued marks one page of a script shows, as its page breaks leave them: each empty when the page has none.
#pragma once

#include <string>

struct OBPageMarks {
    // Below the header, when the page goes on with the scene of the page before.
    std::string sceneTop;
    // The number of that scene, drawn beside its mark; empty when the scene has none.
    std::string sceneNumber;
    // Above the first line, when a speech goes on from the page before: the speaker's name and the mark.
    std::string characterContinued;
    // Below the last line, when the speech goes on on the next page.
    std::string more;
    // Above the footer, when the scene goes on on the next page.
    std::string sceneBottom;
};
