// The element sets the program makes itself: a new script's, and the one a script imported from plain text gets.
// Each is one table of rows, built into elements in "Courier Ombrel" 12 points, black on white.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Core/Common/values/OBParagraphSpec.h"

#include <cstdint>
#include <span>

struct OBElementDefault {
    const char* mName;
    // From the page's text origin, in inches.
    double mLeftIndent;
    double mRightIndent;
    // In lines.
    std::int32_t mSpaceBefore;
    std::uint32_t mStyle;
    const char* mReturnKey;
    const char* mPaginateAs;
    // The named key that applies the element when the preferences ask for key names, else the digit.
    std::int32_t mKeyID;
    const char* mDigit;
    std::int32_t mSpacing = 0;
    OBAlignment mAlignment = OBAlignment::Left;
    bool mNewPage = false;
};

// Appends one element per row, in order.
void OBAppendDefaultElements(OBElementList& list, std::span<const OBElementDefault> rows);

// The set a new script starts with: nine elements from General to Cast List.
std::span<const OBElementDefault> OBScriptDefaultElements();
// The set of a script imported from plain text: ten elements from General to Scene.
std::span<const OBElementDefault> OBImportDefaultElements();
