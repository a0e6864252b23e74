// Which pages of a text print, chosen by a typed page range, and the walk through them in printing order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OBPageNavigator {
public:
    // The page index that a page label names; negative when no page has it.
    using LabelLookup = std::function<std::int32_t(const std::string&)>;

    // Selects the pages of the range ("3-5, 7, 9-"; empty for every page) and goes to the first of them.
    OBPageNavigator(std::int32_t pageCount, bool backwards, const std::string& rangeText, const LabelLookup& lookup);
    virtual ~OBPageNavigator() = default;

    // To the first selected page in printing order.
    void Start();
    // To the page; with skipIfSkipped, on to the next selected one when that page is not selected.
    void SeekTo(std::int32_t page, bool skipIfSkipped);
    void Next();
    bool HasCurrent() const { return mCurrent >= 0; }
    std::int32_t Current() const { return mCurrent; }
    bool Backwards() const { return mBackwards; }
    std::int32_t PageCount() const { return static_cast<std::int32_t>(mSkipped.size()); }

    bool IsSelected(std::int32_t page) const;
    void Skip(std::int32_t page);
    void Select(std::int32_t page);
    std::int32_t SelectedCount() const;
    // Both take the pages from the smaller index to the larger, inclusive.
    void SkipRange(std::int32_t a, std::int32_t b);
    void SelectRange(std::int32_t a, std::int32_t b);

    // Why parsing the range stopped early; empty when it did not. The pages chosen before the fault stay chosen.
    const std::string& GetError() const { return mError; }
    // Tells the user why the range was refused, when it was.
    void ReportError() const;

private:
    enum class State { ExpectingPage, PendingRange, PendingPage };

    void ParseRange(std::string rangeText, const LabelLookup& lookup);
    // Takes the label from the front of the remaining text; the page index, or negative with the error set.
    std::int32_t ParsePageLabel(std::string& rangeText, const LabelLookup& lookup);
    void SetRange(std::int32_t a, std::int32_t b, bool skipped);
    bool InRange(std::int32_t page) const { return page >= 0 && page < PageCount(); }
    // From mCurrent on in printing order to the first selected page, or to none.
    void MoveToSelected();

    std::vector<bool> mSkipped;
    std::int32_t mCurrent = -1;
    bool mBackwards = false;
    std::string mError;
};
