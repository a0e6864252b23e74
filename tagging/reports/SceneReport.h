// The scene report: every scene heading in script order, its number, its parts and its page, and under it each
// category (in sort order) with elements tagged in the scene, followed by those elements.
#pragma once

#include <cstdint>

class Document;
class ReportManager;

class SceneReport {
public:
    static constexpr const char* kTitle = "Scene Report";
    static constexpr int kCategoryIndent = 40;
    static constexpr int kElementIndent = 60;

    // The header, then the lines. The document is only read: a heading prints in capitals however it was typed.
    static void Print(const Document& document, ReportManager& writer);
    // The category and element lines of the scene whose heading has the key.
    static void PrintCategories(const Document& document, ReportManager& writer, std::int32_t sceneKey);
};
