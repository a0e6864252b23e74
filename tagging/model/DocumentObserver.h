// Told when a tagging document's modified flag is set, so that the save button and the Save menu item
// follow it, and, for diagnosis, when its element-scene index is to be shown and when a paragraph is given a
// negative identifier.
#pragma once

#include <cstdint>

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // Told at every SetDirty, whether or not the flag changed.
    virtual void DocumentDirtyDidChange(bool dirty) = 0;
    virtual void ElementSceneIndexesAsked() {}
    virtual void NegativeParagraphIDGiven(std::int32_t /*id*/) {}
};
