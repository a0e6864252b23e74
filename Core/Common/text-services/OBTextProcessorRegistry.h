// Every text processor of the program, through which a text reports its edits.
#pragma once

#include <vector>

class OBTextInterface;
class OBTextProcessor;

class OBTextProcessorRegistry {
public:
    static OBTextProcessorRegistry& Instance();

    // Cleared while the smart-type list is up, so that no processor redraws under it.
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }

    // Tells every processor of the text; delta is the count inserted, or minus the count deleted.
    void TextChanged(OBTextInterface* text, int offset, int delta);
    // Queues the whole text, not urgently, on every processor of the text.
    void InvalidateAll(OBTextInterface* text);

private:
    friend class OBTextProcessor;
    OBTextProcessorRegistry() = default;

    void Add(OBTextProcessor* processor);
    void Remove(OBTextProcessor* processor);

    std::vector<OBTextProcessor*> mProcessors;
    bool mEnabled = true;
};
