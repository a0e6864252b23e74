// Why a document did not parse, as an alert tells it: where, and what the parser found there.
#pragma once

#include <cstdint>
#include <string>

struct OBXMLParseProblem {
    // 0 when the problem belongs to no one line, as a document refused for its size.
    std::int64_t line = 0;
    // UTF-8; empty when there was no problem.
    std::string message;
    // The document may well be sound, but goes beyond what this program reads (its size, depth, a text's length,
    // an entity); false when it is damaged.
    bool beyondBounds = false;
};
