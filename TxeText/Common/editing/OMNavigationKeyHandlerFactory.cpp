/*
 * Chooses the handler for an arrow, Home, End or page key by table lookup. Each key has two rows
 * of maker functions, one per layout; MakeFromRows picks the row, ColumnOf turns the modifiers
 * into a column, and the maker found there builds the handler for the pane. The public methods
 * differ only in the pair of rows they pass, so changing what a key does means editing a table
 * entry and not a method. The makers have one common signature, which lets navigators, scrollers
 * and engine-driven moves sit in the same row.
 */
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"

#include "TxeText/Common/editing/OBLineNavigators.h"
#include "TxeText/Common/editing/OBPageUpDownNavigator.h"
#include "TxeText/Common/editing/OBParagraphNavigators.h"
#include "TxeText/Common/editing/OBTextPane.h"
#include "TxeText/Common/editing/OBTxeKeyHandler.h"
#include "TxeText/Common/editing/OBWordNavigators.h"
#include "TxeText/Common/editing/OMDocScroller.h"
#include "Core/Common/base/OBEvent.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

using Row = OMNavigationKeyHandlerFactory::Row;

// These values index Row::mColumns directly, so their order must stay that of the row tables
// below.
enum Column { kPlain, kShift, kCommand, kOption, kShiftCommand, kShiftOption };

// Shift is combined with at most one other modifier. Command, option and shift together give
// kShiftCommand, column 4, because option is not looked at once command is down.
Column ColumnOf(const OBKeyEvent& event)
{
    if (event.IsCommandDown())
        return event.IsShiftDown() ? kShiftCommand : kCommand;
    if (event.IsOptionDown())
        return event.IsShiftDown() ? kShiftOption : kOption;
    return event.IsShiftDown() ? kShift : kPlain;
}

// The event is unused but stays in the signature, since the maker must convert to Row's function
// pointer type.
template <class Navigator>
std::unique_ptr<OBKeyHandler> Make(OBTextPane& pane, const OBKeyEvent&)
{
    return std::make_unique<Navigator>(pane);
}

// For extenders whose constructor wants the key event besides the pane.
template <class Extender>
std::unique_ptr<OBKeyHandler> MakeWithEvent(OBTextPane& pane, const OBKeyEvent& event)
{
    return std::make_unique<Extender>(pane, event);
}

// Arrow moves left to the engine need an OBTxeText. The cast gives null both when the pane shows
// no text and when its text is of another class, and the caller then still gets a handler object,
// never a null pointer.
std::unique_ptr<OBKeyHandler> Engine(OBTextPane& pane, const OBKeyEvent& event)
{
    if (auto* text = dynamic_cast<OBTxeText*>(pane.GetTextInterface()))
        return std::make_unique<OBTxeKeyHandler>(*text, event);
    return std::make_unique<OBNullNavigator>(pane);
}

// The scroll code is a template argument because a plain function pointer cannot carry a value:
// each code gets a function of its own.
template <std::int32_t code>
std::unique_ptr<OBKeyHandler> Scroll(OBTextPane& pane, const OBKeyEvent&)
{
    return std::make_unique<OMDocScroller>(pane, code);
}

constexpr auto kNull = &Make<OBNullNavigator>;
constexpr auto kLineStart = &Make<OBLineStartNavigator>;
constexpr auto kLineEnd = &Make<OBLineEndNavigator>;
// The two line extenders are made with the event, unlike the other extenders in this list.
constexpr auto kExtendLineStart = &MakeWithEvent<OBStartOfLineSelectionExtender>;
constexpr auto kExtendLineEnd = &MakeWithEvent<OBEndOfLineSelectionExtender>;
constexpr auto kDocStart = &Make<OBDocStartNavigator>;
constexpr auto kDocEnd = &Make<OBDocEndNavigator>;
constexpr auto kExtendDocStart = &Make<OBDocStartSelectionExtender>;
constexpr auto kExtendDocEnd = &Make<OBDocEndSelectionExtender>;
constexpr auto kNextWord = &Make<OBNextWordStartNavigator>;
constexpr auto kExtendNextWord = &Make<OBNextWordStartSelectionExtender>;
constexpr auto kWordEnd = &Make<OBNextWordEndNavigator>;
constexpr auto kExtendWordEnd = &Make<OBNextWordEndSelectionExtender>;
constexpr auto kPreviousWord = &Make<OBPreviousWordNavigator>;
constexpr auto kExtendPreviousWord = &Make<OBPreviousWordSelectionExtender>;
constexpr auto kPreviousParagraph = &Make<OBPreviousParagraphNavigator>;
constexpr auto kExtendPreviousParagraph = &Make<OBPreviousParagraphSelectionExtender>;
constexpr auto kNextParagraph = &Make<OBNextParagraphNavigator>;
constexpr auto kExtendNextParagraph = &Make<OBNextParagraphSelectionExtender>;
constexpr auto kParagraphEnd = &Make<OBNextParagraphEndNavigator>;
constexpr auto kExtendParagraphEnd = &Make<OBNextParagraphEndSelectionExtender>;
constexpr auto kPreviousPage = &Make<OBPreviousPageNavigator>;
constexpr auto kExtendPreviousPage = &Make<OBPreviousPageSelectionExtender>;
constexpr auto kNextPage = &Make<OBNextPageNavigator>;
constexpr auto kExtendNextPage = &Make<OBNextPageSelectionExtender>;
constexpr auto kScrollStart = &Scroll<OBTextPane::kScrollToStart>;
constexpr auto kScrollEnd = &Scroll<OBTextPane::kScrollToEnd>;
constexpr auto kScrollPageUp = &Scroll<OBTextPane::kScrollPageTowardStart>;
constexpr auto kScrollPageDown = &Scroll<OBTextPane::kScrollPageTowardEnd>;

// Columns: plain, shift, command, option, shift+command, shift+option.
constexpr Row kMimicRight{{Engine, Engine, kNextWord, kNextWord, kExtendNextWord, kExtendNextWord}};
// Plain and Shift go to the engine, which is given the Shift state and so can extend by itself.
// Command and option act alike here.
constexpr Row kMimicLeft{{Engine, Engine, kPreviousWord, kPreviousWord, kExtendPreviousWord, kExtendPreviousWord}};
constexpr Row kMimicUp{{Engine, Engine, kPreviousParagraph, kPreviousParagraph, kExtendPreviousParagraph,
                       kExtendPreviousParagraph}};
// Down is the one arrow of this layout where command and option differ: command goes to the next
// paragraph, option to a paragraph end.
constexpr Row kMimicDown{
    {Engine, Engine, kNextParagraph, kParagraphEnd, kExtendNextParagraph, kExtendParagraphEnd}};
// Option changes nothing for Home and End in this layout, so columns 3 and 5 repeat columns 0 and
// 1; command widens the move from the line to the document.
constexpr Row kMimicHome{{kLineStart, kExtendLineStart, kDocStart, kLineStart, kExtendDocStart, kExtendLineStart}};
constexpr Row kMimicEnd{{kLineEnd, kExtendLineEnd, kDocEnd, kLineEnd, kExtendDocEnd, kExtendLineEnd}};
// Only Shift matters for the page keys here, turning a move into an extension.
constexpr Row kMimicPageUp{{kPreviousPage, kExtendPreviousPage, kPreviousPage, kPreviousPage, kExtendPreviousPage,
                           kExtendPreviousPage}};
constexpr Row kMimicPageDown{
    {kNextPage, kExtendNextPage, kNextPage, kNextPage, kExtendNextPage, kExtendNextPage}};

// In this layout command with a sideways arrow goes to the edge of the line and option goes by
// words; with Up and Down, command goes to the edge of the document and option by paragraphs.
constexpr Row kOtherRight{{Engine, Engine, kLineEnd, kWordEnd, kExtendLineEnd, kExtendWordEnd}};
constexpr Row kOtherLeft{{Engine, Engine, kLineStart, kPreviousWord, kExtendLineStart, kExtendPreviousWord}};
constexpr Row kOtherUp{{Engine, Engine, kDocStart, kPreviousParagraph, kExtendDocStart, kExtendPreviousParagraph}};
constexpr Row kOtherDown{{Engine, Engine, kDocEnd, kParagraphEnd, kExtendDocEnd, kExtendParagraphEnd}};
// Without Shift, Home and End scroll and leave the selection alone. Shift still extends to the
// edge of the document, and each command combination gets the null navigator.
constexpr Row kOtherHome{{kScrollStart, kExtendDocStart, kNull, kScrollStart, kNull, kExtendDocStart}};
constexpr Row kOtherEnd{{kScrollEnd, kExtendDocEnd, kNull, kScrollEnd, kNull, kExtendDocEnd}};
// Every column scrolls, so Shift with a page key extends nothing in this layout.
constexpr Row kOtherPageUp{
    {kScrollPageUp, kScrollPageUp, kScrollPageUp, kScrollPageUp, kScrollPageUp, kScrollPageUp}};
constexpr Row kOtherPageDown{
    {kScrollPageDown, kScrollPageDown, kScrollPageDown, kScrollPageDown, kScrollPageDown, kScrollPageDown}};

} // namespace

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeFromRows(const Row& wordRow, const Row& otherRow,
                                                                          const OBKeyEvent& event,
                                                                          OBTextPane& pane) const
{
    // The layout is asked for at each key, so a change of it takes effect with the next handler
    // made. Shift with Home uses column 1: it extends to the line start from the word row and to
    // the document start from the other.
    const Row& row = MimicsWord() ? wordRow : otherRow;
    return row.mColumns[ColumnOf(event)](pane, event);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeRightArrowHandler(const OBKeyEvent& event,
                                                                                   OBTextPane& pane)
{
    return MakeFromRows(kMimicRight, kOtherRight, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeLeftArrowHandler(const OBKeyEvent& event,
                                                                                  OBTextPane& pane)
{
    return MakeFromRows(kMimicLeft, kOtherLeft, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeUpArrowHandler(const OBKeyEvent& event,
                                                                                OBTextPane& pane)
{
    return MakeFromRows(kMimicUp, kOtherUp, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeDownArrowHandler(const OBKeyEvent& event,
                                                                                  OBTextPane& pane)
{
    return MakeFromRows(kMimicDown, kOtherDown, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeHomeHandler(const OBKeyEvent& event,
                                                                             OBTextPane& pane)
{
    return MakeFromRows(kMimicHome, kOtherHome, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakeEndHandler(const OBKeyEvent& event, OBTextPane& pane)
{
    return MakeFromRows(kMimicEnd, kOtherEnd, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakePageUpHandler(const OBKeyEvent& event,
                                                                               OBTextPane& pane)
{
    return MakeFromRows(kMimicPageUp, kOtherPageUp, event, pane);
}

std::unique_ptr<OBKeyHandler> OMNavigationKeyHandlerFactory::MakePageDownHandler(const OBKeyEvent& event,
                                                                                 OBTextPane& pane)
{
    return MakeFromRows(kMimicPageDown, kOtherPageDown, event, pane);
}
