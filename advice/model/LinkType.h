// What a link of a page leads to, by the code its data file stores. Codes outside these mean nothing.
#pragma once

#include <cstdint>

namespace advice {

enum LinkType : std::int32_t {
    kPageLink = 0,
    kGlossaryLink = 1,
    // Buttons of the windows, never stored in a file.
    kGlossaryCloseButton = 2,
    // A stretch drawn in a text style, leading nowhere.
    kFirstTextStyle = 3,
    kLastTextStyle = 8,
    kFileLink = 9,
    kNavigationButton = 99,
};

} // namespace advice
