// The script view's copy of one paragraph of the shown scene: its text ending in a carriage return, its
// margins from the page's edges, the room above it, and the script paragraph it came from.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class CanvasParagraph {
public:
    CanvasParagraph(std::string text, std::int32_t left, std::int32_t right, std::int32_t extra,
                    std::int32_t paragraphID)
        : Text(std::move(text)), Left(left), right(right), extra(extra), ParagraphID(paragraphID)
    {
    }

    const std::string& GetText() const { return Text; }

    std::string Text;
    std::int32_t Left;
    std::int32_t right;
    std::int32_t extra;
    std::int32_t ParagraphID;
};
