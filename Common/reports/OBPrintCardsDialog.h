// The print-cards dialog as the card presets and the card printer see it: the page layout it records, the five
// controls a layout enables, and the across and down pop-up menus, whose item n stands for n cards.
#pragma once

#include <cstdint>
#include <string>

class OBPrintCardsDialog {
public:
    // One card per page, the card-size menu choosing its size.
    static constexpr std::int32_t kSingleCardLayout = 0;
    // One card across and three down.
    static constexpr std::int32_t kThreeCardLayout = 1;
    // As many across and down as the two pop-up menus show.
    static constexpr std::int32_t kCustomLayout = 2;

    OBPrintCardsDialog() = default;
    virtual ~OBPrintCardsDialog() = default;
    OBPrintCardsDialog(const OBPrintCardsDialog&) = delete;
    OBPrintCardsDialog& operator=(const OBPrintCardsDialog&) = delete;

    std::int32_t GetLayout() const { return mLayout; }
    virtual void SetLayout(std::int32_t layout) { mLayout = layout; }
    // Changes nothing; the single-card preset still calls it.
    virtual void SetOption(std::int32_t /*option*/) {}
    virtual void EnableCardSizeMenu(bool enable) = 0;
    virtual void EnableAcrossMenu(bool enable) = 0;
    virtual void EnableDownMenu(bool enable) = 0;
    virtual void EnableFirstLayoutOption(bool enable) = 0;
    virtual void EnableSecondLayoutOption(bool enable) = 0;
    // What the card printer reads of the dialog's controls, whichever of them the layout enables.
    // Every printed card drawn with a marked card's outline.
    virtual bool IsFirstOptionOn() const = 0;
    // A frame round each page's body.
    virtual bool IsFrameOn() const = 0;
    virtual bool IsSelectedOnly() const = 0;
    // Card stock of 4 by 6 inches rather than 3 by 5.
    virtual bool IsLargeCard() const = 0;
    // The printing-position adjustment, in inches.
    virtual double GetOffsetX() const = 0;
    virtual double GetOffsetY() const = 0;
    virtual std::int32_t GetColumns() const = 0;
    virtual std::int32_t GetRows() const = 0;
    // The text is a count; a text that is no whole decimal number leaves the menu as it was.
    void SetAcross(const std::string& count);
    void SetDown(const std::string& count);

protected:
    // An item number the menu lacks leaves it as it was.
    virtual void SetAcrossItem(std::int32_t item) = 0;
    virtual void SetDownItem(std::int32_t item) = 0;

private:
    std::int32_t mLayout = kSingleCardLayout;
};
