// An editable text held in a string, for testing code that works through the text interface.
// Edits report themselves to the text-processor registry as a styled text does.
#pragma once

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "tests/Core/Common/FakeText.h"

#include <string>
#include <utility>

// The characters and the selection live in the FakeText base, and this class puts the text
// interface over them. Range specs are turned into offsets by OBRangeSpecAccessor, and edits go
// through ReplaceText, which changes the contents first and then tells the registry. Styling,
// drawing and update calls do nothing or return defaults, so a test can observe only text,
// selection, reports and the invalidation count.
class MemoryText : public FakeText, public OBTextInterface {
public:
    // The length comes from the base's contents because the parameter has been moved from by then.
    explicit MemoryText(std::string text) : FakeText(std::move(text)) { SetVisible({0, TextLength()}); }

    int InvalidationCount() const { return mInvalidations; }

    void* GetDocumentValue() override { return nullptr; }
    int TextLength() override { return static_cast<int>(Contents().size()); }
    std::string GetText(const OBRangeSpec& spec, bool, bool) override
    {
        const OBGenericRange<int> range = GetRange(spec);
        // The end is exclusive, and a range that reaches outside the text gives an empty string
        // instead of throwing: in "abc", 1 to 3 gives "bc" but 2 to 4 gives nothing.
        if (range.mStart < 0 || range.mEnd > TextLength() || range.IsEmpty())
            return {};
        return Contents().substr(range.mStart, range.mEnd - range.mStart);
    }
    void ReplaceText(const std::string& text, const OBRangeSpec& spec, bool, bool) override
    {
        // Resolved before the change, so the reports below use offsets of the old text.
        const OBGenericRange<int> range = GetRange(spec);
        Replace(range, text);
        auto& registry = OBTextProcessorRegistry::Instance();
        // A replacement is reported as a removal, then an insertion, both at the range's start.
        // Putting "ab" over 2 to 5 reports -3 at 2, then +2 at 2. An empty range or empty text
        // skips its half.
        if (!range.IsEmpty())
            registry.TextChanged(this, range.mStart, range.mStart - range.mEnd);
        if (!text.empty())
            registry.TextChanged(this, range.mStart, static_cast<int>(text.size()));
    }
    signed char CharAt(const int& offset) override
    {
        // The place just past the last character reads as a space; offsets beyond it, or negative
        // ones, make at() throw.
        return offset == TextLength() ? ' ' : static_cast<signed char>(Contents().at(offset));
    }
    void DeleteText(const OBRangeSpec& spec) override { ReplaceText({}, spec, false, false); }
    void SetSelection(const OBRangeSpec& spec) override
    {
        const OBGenericRange<int> range = GetRange(spec);
        SelectWithoutAnchor(range.mStart, range.mEnd);
    }
    OBFontDesc GetFontDesc(const OBRangeSpec&) override { return {}; }
    void SetFontDesc(const OBFontDesc&, const OBRangeSpec&, bool) override {}
    void SetParagraphDesc(const OBParagraphDesc&, const OBRangeSpec&) override {}
    OBStyleSheetID GetStyleSheetID(const OBRangeSpec&) override { return {}; }
    void ApplyFontSpec(const OBFontSpec&, const OBRangeSpec&) override {}
    void ClearAttributes(const OBRangeSpec&) override {}
    // Nothing here draws.
    OBGraphics GetGraphics() override { return OBGraphics(nullptr); }
    OBGenericRange<int> GetRange(const OBRangeSpec& spec) override { return OBRangeSpecAccessor::GetRange(spec); }
    int GetOffset(const OBTextPosition& position) override { return OBRangeSpecAccessor::GetOffset(position); }
    void SetHighlight(const OBRangeSpec&, bool) override {}
    void HighlightOperation() override {}
    void SetCaretState(int, short) override {}
    void InvalidateView() override { ++mInvalidations; }
    void BeginUpdate() override {}
    void EndUpdate(int) override {}
    bool IsUpdating() override { return false; }
    OBGenericPoint<int> GetViewOrigin() override { return {}; }
    void SetViewRect(const OBGenericRect<int>&) override {}
    int GetState() override { return 0; }
    void SetState(int) override {}
    void SetActive(bool) override {}
    bool IsActive() override { return true; }
    void PasteFromMemory(OBIStream&) override {}
    void NotifyRangeOperation(const OBRangeSpec&) override {}
    bool GetAttributeFlag() override { return false; }
    void SetAttributeFlag(bool) override {}
    int GetSelectionExtra() override { return 0; }
    void SetSelectionOffsets(int start, int end) override { SelectWithoutAnchor(start, end); }

private:
    int mInvalidations = 0;
};
