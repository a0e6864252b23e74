/*
 * Shows one element on two tabs and edits its links in the open document. ShowWindow loads the
 * shared window: it notes the element's ID and the document, then LoadListboxes fills the scenes,
 * the links and the elements that may still be linked. TheElementID is the shared state; the
 * element is looked up by it afresh rather than kept. AddLink and RemoveLink change both linked
 * elements and reload the two link lists. The scenes receive the links later, when Done runs
 * DoLinking. Adding, removing, editing and Done first check through KeepsItsDocument that the same
 * document is still open.
 */
#include "tagging/dialogs/ElementLinksWindow.h"

#include "platform/rbframework/BevelButton.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "platform/rbframework/TabPanel.h"
#include "tagging/dialogs/EditElementWindow.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/CatPopup.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"
#include "tagging/shell/App.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLinksWidth = 678;
constexpr int kLinksHeight = 377;
// The panel numbers follow the order of the captions in "Info\rLinks", counted from 0. Swapping
// the captions means swapping these as well.
constexpr int kLinksInfoPanel = 0;
constexpr int kLinksLinksPanel = 1;
constexpr int kLinksCaptionSize = 12;
constexpr int kLinksTabSize = 10;
constexpr int kLinksListSize = 12;
constexpr int kLinksSceneColumns = 6;
constexpr int kLinksElementColumn = 1;

} // namespace

ElementLinksWindow::ElementLinksWindow()
{
    SetTitle("Element Info/Links");
    SetWidth(kLinksWidth);
    SetHeight(kLinksHeight);
    // Least and greatest size are the same, which fixes the window's size; the controls are placed
    // at absolute positions for it.
    SetMinimumSize(kLinksWidth, kLinksHeight);
    SetMaximumSize(kLinksWidth, kLinksHeight);
    CreateControls();
}

void ElementLinksWindow::CreateControls()
{
    mTabPanel1 = &Add<TabPanel>("TabPanel1", "Info\rLinks");
    mTabPanel1->SetBounds(20, 14, 638, 302);
    mTabPanel1->SetTextFont("System");
    mTabPanel1->SetTextSize(kLinksTabSize);
    // The tab panel must exist by now, as both methods attach their controls to it through
    // mTabPanel1.
    CreateInfoTab();
    CreateLinksTab();
    mDonePB = &Add<PushButton>("DonePB", "Done");
    mDonePB->SetBounds(577, 337, 69, 20);
    mDonePB->SetTextFont("System");
    mDonePB->SetTextSize(kLinksCaptionSize);
    mDonePB->Action = [this] { DonePB_Action(); };
    mTabPanel1->SetValue(kLinksInfoPanel);
}

void ElementLinksWindow::CreateInfoTab()
{
    AddText("StaticText5", "Appears in the following scenes as:", 40, 92, 215, 15, kLinksInfoPanel);
    mSceneHeadingLB = &Add<Listbox>("SceneHeadingLB");
    mSceneHeadingLB->SetBounds(34, 114, 612, 183);
    mSceneHeadingLB->SetTextFont("Courier");
    mSceneHeadingLB->SetTextSize(kLinksListSize);
    mSceneHeadingLB->SetColumnCount(kLinksSceneColumns);
    mSceneHeadingLB->SetHasHeading(true);
    mSceneHeadingLB->SetColumnsResizable(true);
    mSceneHeadingLB->SetScrollBarVertical(true);
    mSceneHeadingLB->SetScrollBarHorizontal(false);
    mSceneHeadingLB->SetParentControl(*mTabPanel1, kLinksInfoPanel);
    mSceneHeadingLB->HeaderPressed = [this](int column) { return SceneHeadingLB_HeaderPressed(column); };
    mCategoryName = &AddText("CategoryName", "Category", 278, 90, 368, 20, kLinksInfoPanel);
    mCategoryName->SetTextFont("Courier Ombrel");
    mEditTextPB = &Add<BevelButton>("EditTextPB", "Edit Element");
    mEditTextPB->SetBounds(546, 63, 99, 44);
    mEditTextPB->SetTextFont("System");
    mEditTextPB->SetTextSize(kLinksTabSize);
    mEditTextPB->SetParentControl(*mTabPanel1, kLinksInfoPanel);
    mEditTextPB->Action = [this] { EditTextPB_Action(); };
    // "ElementName" is one name with two members: index 1 is on the Info tab and index 0 on the
    // Links tab. ShowWindow sets both in its loop from 0 to 1.
    auto& infoName = AddMember<StaticText>("ElementName", 1, "Element");
    infoName.SetBounds(40, 65, 368, 20);
    infoName.SetTextFont("Courier Ombrel");
    infoName.SetTextSize(kLinksListSize);
    infoName.SetParentControl(*mTabPanel1, kLinksInfoPanel);
}

void ElementLinksWindow::CreateLinksTab()
{
    auto& linksName = AddMember<StaticText>("ElementName", 0, "Element");
    linksName.SetBounds(70, 83, 204, 20);
    linksName.SetTextFont("Courier Ombrel");
    linksName.SetTextSize(kLinksListSize);
    linksName.SetParentControl(*mTabPanel1, kLinksLinksPanel);
    AddText("StaticText1", "appears in a scene, these should also appear:", 70, 105, 167, 32, kLinksLinksPanel)
        .SetMultiline(true);
    AddText("StaticText6", "When", 70, 62, 100, 20, kLinksLinksPanel);
    mAddPB = &AddArrow("AddPB", "<", 182);
    mRemovePB = &AddArrow("RemovePB", ">", 216);
    mAddPB->Action = [this] { AddPB_Action(); };
    mRemovePB->Action = [this] { RemovePB_Action(); };
    mCategoryPopup = &Add<CatPopup>("CategoryPopup");
    mCategoryPopup->SetBounds(404, 73, 207, 20);
    mCategoryPopup->SetTextFont("Courier");
    mCategoryPopup->SetTextSize(kLinksListSize);
    mCategoryPopup->SetParentControl(*mTabPanel1, kLinksLinksPanel);
    mCategoryPopup->Change = [this] { CategoryPopup_Change(); };
    mLinkLB = &SetUpElementList(Add<ElementListBox>("LinkLB"), 70, 143, 204, 145);
    // SetUpElementList returns the base type. The cast back down is valid because the object
    // passed in was created as an AllElementsListBox in the same expression.
    mElementLB = &static_cast<AllElementsListBox&>(
        SetUpElementList(Add<AllElementsListBox>("ElementLB"), 404, 105, 207, 183));
    mLinkLB->DoubleClick = [this] { LinkLB_DoubleClick(); };
    mLinkLB->CellClick = [this](int row, int column, int x, int y) { return LinkLB_CellClick(row, column, x, y); };
    mElementLB->DoubleClick = [this] { ElementLB_DoubleClick(); };
    mElementLB->CellClick = [this](int row, int column, int x, int y) {
        return ElementLB_CellClick(row, column, x, y);
    };
}

StaticText& ElementLinksWindow::AddText(const char* name, const char* text, int left, int top, int width, int height,
                                        int panel)
{
    auto& caption = Add<StaticText>(name, text);
    caption.SetBounds(left, top, width, height);
    caption.SetTextFont("System");
    caption.SetTextSize(kLinksCaptionSize);
    caption.SetParentControl(*mTabPanel1, panel);
    return caption;
}

BevelButton& ElementLinksWindow::AddArrow(const char* name, const char* caption, int top)
{
    auto& button = Add<BevelButton>(name, caption);
    button.SetBounds(325, top, 29, 22);
    button.SetTextFont("System");
    button.SetTextSize(kLinksCaptionSize);
    button.SetParentControl(*mTabPanel1, kLinksLinksPanel);
    return button;
}

// Gives both element lists the same look and single selection, on which ChosenElementID relies, as
// it reads just the one row that ListIndex gives.
ElementListBox& ElementLinksWindow::SetUpElementList(ElementListBox& list, int left, int top, int width, int height)
{
    list.SetBounds(left, top, width, height);
    list.SetTextFont("Courier");
    list.SetTextSize(kLinksListSize);
    list.SetHasHeading(false);
    list.SetSelectionType(Listbox::SelectionType::Single);
    list.SetScrollBarVertical(true);
    // Not the main window's drop target: nothing is tagged from here.
    list.DropObject = nullptr;
    list.SetParentControl(*mTabPanel1, kLinksLinksPanel);
    return list;
}

// The result of Find is followed without a check, so the index must be 0 or 1, the two members the
// tabs create.
StaticText& ElementLinksWindow::ElementName(int index) const
{
    return *Find<StaticText>("ElementName", index);
}

void ElementLinksWindow::Init()
{
    // Open is overridden to run Init, so the base class's own Open has to be called here, or the
    // autosave hold it stands for would be skipped.
    AutosaveHoldingWindow::Open();
    SetColumnWidths();
}

void ElementLinksWindow::SetColumnWidths()
{
    // Column 0 carries the number that DoLinking reads back from each row, so it must stay even at
    // width 0%. Test mode shows it at 10% and takes that from the fifth column, which drops from
    // 20% to 10%; both sets still add up to 100%.
    mSceneHeadingLB->SetColumnWidths(App::Current().TestMode ? "10%,10%,10%,60%,10%,0%" : "0%,10%,10%,60%,20%,0%");
    // Five tabs separate six headings, to match kLinksSceneColumns. The first is empty, as it
    // stands over the ID column.
    mSceneHeadingLB->SetHeading(-1, "\t#\tInt/Ext\tLocation\tDay/Night\t ");
    mSceneHeadingLB->SetColumnResizable(0, false);
    mElementLB->Init();
    // Set after Init, so the list ends up without a heading whatever Init has chosen.
    mElementLB->SetHasHeading(false);
    mLinkLB->Init();
}

// Also serves to reload a window that is already open: EditElementWindow calls it after an update,
// and the same instance is filled again with the new text, category and scenes.
void ElementLinksWindow::ShowWindow(TaggingWindow& window, std::int32_t elementID)
{
    const Document& document = App::Current().Doc();
    const auto element = document.ZAZElementList.GetItemByElementID(elementID);
    if (!element)
        return;
    auto& links = Window::Instance<ElementLinksWindow>();
    // The window is placed only when it is not yet showing, so a reload leaves it where the user
    // has moved it.
    if (!links.Visible()) {
        links.SetLeft(window.WindowLeft());
        links.SetTop(window.WindowTop());
    }
    links.mWindow = &window;
    links.mDocument = &document;
    links.TheElementID = elementID;
    const auto category = document.ZAZCategoryList.GetCategoryByID(element->Category());
    links.mCategoryName->SetText(category ? category->GetText() : "");
    App::Current().SetTextStyle(*links.mCategoryName, element->Category());
    for (int index = 0; index <= 1; ++index) {
        links.ElementName(index).SetText(element->Text());
        App::Current().SetTextStyle(links.ElementName(index), element->Category());
    }
    // LoadPopup chooses a row, which may raise Change. While IsLoading is set,
    // CategoryPopup_Change does nothing, so the lists are loaded once, by the call below.
    links.mCategoryPopup->IsLoading = true;
    links.LoadPopup();
    links.mCategoryPopup->IsLoading = false;
    links.LoadListboxes(true);
    // The reloaded lists await a new choice: a click in the list of candidates enables the add
    // button, and one in the list of links the remove button.
    links.mAddPB->SetEnabled(false);
    links.mRemovePB->SetEnabled(false);
    links.ShowModalWithoutWaiting();
}

std::shared_ptr<ZAZElement> ElementLinksWindow::TheElement() const
{
    return App::Current().Doc().ZAZElementList.GetItemByElementID(TheElementID);
}

// Callers must return at once on false, since the window has been closed and its element ID
// belongs to another script.
bool ElementLinksWindow::KeepsItsDocument()
{
    if (mDocument == &App::Current().Doc())
        return true;
    Close();
    return false;
}

// The popup has one row more than mPopupCategoryIDs, because "All Categories" comes first and has
// no ID. FilterCategory allows for this shift.
void ElementLinksWindow::LoadPopup()
{
    mCategoryPopup->DeleteAllRows();
    mPopupCategoryIDs.clear();
    mCategoryPopup->AddRow("All Categories");
    for (const auto& category : App::Current().Doc().ZAZCategoryList.List()) {
        mCategoryPopup->AddRow(category->GetText());
        mPopupCategoryIDs.push_back(category->ID());
    }
    mCategoryPopup->SetListIndex(0);
}

std::optional<std::int32_t> ElementLinksWindow::FilterCategory() const
{
    const int row = mCategoryPopup->ListIndex();
    // Row 0 is "All Categories" and a negative row is no choice; both mean no filter. With 5
    // categories the rows run from 0 to 5, so row 5 is still valid and reads entry 4.
    if (row < 1 || row > static_cast<int>(mPopupCategoryIDs.size()))
        return std::nullopt;
    return mPopupCategoryIDs[static_cast<std::size_t>(row - 1)];
}

// Rebuilds the lists from the document while trying to keep the chosen rows. loadScenes is false
// after a link or filter change, as neither alters the scenes the element is tagged in.
void ElementLinksWindow::LoadListboxes(bool loadScenes)
{
    UsedElements.clear();
    // The rows are noted before the lists are emptied, as the selection goes with the rows.
    const int linkRow = mLinkLB->ListIndex();
    const int elementRow = mElementLB->ListIndex();
    mLinkLB->DeleteAllRows();
    mElementLB->DeleteAllRows();
    if (loadScenes)
        LoadScenes();
    // Must run before LoadEligible: it fills UsedElements, by which IsEligible leaves out the
    // elements already linked. In the other order they would appear in both lists.
    LoadLinks();
    Reselect(*mLinkLB, linkRow);
    mLinkLB->SetSortedColumn(2);
    mLinkLB->SetColumnSortDirection(2, Listbox::kAscending);
    mLinkLB->Sort();
    LoadEligible();
    Reselect(*mElementLB, elementRow);
}

void ElementLinksWindow::LoadScenes()
{
    mSceneHeadingLB->DeleteAllRows();
    const Document& document = App::Current().Doc();
    std::vector<std::shared_ptr<ScriptParagraph>> scenes;
    document.ElementSceneList.GetAllScenesForElement(TheElementID, scenes);
    // Built once from the paragraph list and then asked for the number of each heading in the
    // loop.
    const SceneNumbers numbers(document.ParagraphList);
    mSceneHeadingLB->SetEnabled(false);
    for (const auto& heading : scenes)
        SceneListBox::AddScene(*mSceneHeadingLB, *heading, numbers.Of(*heading),
                               document.ScriptElementList.PrintedText(*heading));
    mSceneHeadingLB->SetEnabled(true);
}

void ElementLinksWindow::LoadLinks()
{
    // Leaves before the list is disabled, so a missing element does not leave it disabled.
    const auto shown = TheElement();
    if (!shown)
        return;
    const Document& document = App::Current().Doc();
    mLinkLB->SetEnabled(false);
    for (const std::int32_t id : shown->Links()) {
        // Noted before the lookup, so UsedElements holds every link of the element, including
        // those that get no row.
        UsedElements.push_back(id);
        // A link read from a file may name no element.
        const auto linked = document.ZAZElementList.GetItemByElementID(id);
        if (!linked)
            continue;
        const auto category = document.ZAZCategoryList.GetCategoryByID(linked->Category());
        mLinkLB->AddARow(linked->Text(), linked->ElementID(), category ? category->ID() : linked->Category());
    }
    mLinkLB->SetEnabled(true);
}

void ElementLinksWindow::LoadEligible()
{
    const Document& document = App::Current().Doc();
    const std::optional<std::int32_t> filter = FilterCategory();
    mElementLB->SetEnabled(false);
    for (const auto& element : document.ZAZElementList.List()) {
        const auto category = document.ZAZCategoryList.GetCategoryByID(element->Category());
        // Uses the ID of the category found, which can differ from the element's own when its
        // category is gone. Such an element is then listed under the category the lookup falls
        // back on.
        const std::int32_t categoryID = category ? category->ID() : element->Category();
        if ((!filter || *filter == categoryID) && IsEligible(element->ElementID()))
            mElementLB->AddARow(element->Text(), element->ElementID(), categoryID);
    }
    mElementLB->SetEnabled(true);
}

// Keeps the selection close to where it was. If row 4 of 5 was chosen and one row has gone, row 3
// is chosen. If a filter leaves only 2 rows, row 3 is beyond them too and nothing is chosen.
void ElementLinksWindow::Reselect(Listbox& list, int row)
{
    if (row < 0)
        return;
    if (row >= list.ListCount())
        --row;
    if (row >= 0 && row < list.ListCount())
        list.SetListIndex(row);
}

// Rules out the shown element itself, those it already links to, and those CheckLinks turns down.
// That check gets the candidate and the shown ID, because a cycle would run from the candidate
// back to the shown element. An ID that names no element is not eligible either.
bool ElementLinksWindow::IsEligible(std::int32_t elementID) const
{
    if (elementID == TheElementID)
        return false;
    if (std::find(UsedElements.begin(), UsedElements.end(), elementID) != UsedElements.end())
        return false;
    const ZAZElementListManager& elements = App::Current().Doc().ZAZElementList;
    const auto candidate = elements.GetItemByElementID(elementID);
    return candidate && elements.CheckLinks(*candidate, TheElementID);
}

std::optional<std::int32_t> ElementLinksWindow::ChosenElementID(const Listbox& list)
{
    const int row = list.ListIndex();
    if (row < 0)
        return std::nullopt;
    // The list keeps the ID as text in its second column, so it is turned back into a number here.
    return RBString::ToInteger(RBString::Val(list.Cell(row, kLinksElementColumn)));
}

void ElementLinksWindow::AddLink()
{
    if (!KeepsItsDocument())
        return;
    const std::optional<std::int32_t> id = ChosenElementID(*mElementLB);
    const auto shown = TheElement();
    if (!id || !shown)
        return;
    Document& document = App::Current().Doc();
    // A link is recorded at both ends: the shown element gets the ID it links to, the other the ID
    // it is linked from. Changing one end alone would leave the two elements in disagreement.
    shown->AddLink(*id);
    if (const auto linked = document.ZAZElementList.GetItemByElementID(*id))
        linked->AddLinkFrom(TheElementID);
    // Reloading moves the element from the candidates to the links, and tests the remaining
    // candidates again, as the new link can change which are eligible.
    LoadListboxes(false);
    document.SetDirty(true);
}

void ElementLinksWindow::RemoveLink()
{
    if (!KeepsItsDocument())
        return;
    // Read before the lists are reloaded, as the row it comes from is deleted then.
    const std::optional<std::int32_t> id = ChosenElementID(*mLinkLB);
    const auto shown = TheElement();
    if (!id || !shown)
        return;
    Document& document = App::Current().Doc();
    // Undoes both halves of AddLink, so the other element no longer counts the shown one as
    // linking to it.
    shown->RemoveLink(*id);
    if (const auto linked = document.ZAZElementList.GetItemByElementID(*id))
        linked->RemoveLinkedFrom(TheElementID);
    LoadListboxes(false);
    document.SetDirty(true);
}

// Works from the rows of the Info tab, not from a new search: column 0 of each row gives the scene
// to file the links in. The list must therefore still hold the scenes ShowWindow loaded.
void ElementLinksWindow::DoLinking()
{
    Document& document = App::Current().Doc();
    for (int row = 0; row < mSceneHeadingLB->ListCount(); ++row)
        document.AddElementLinks(RBString::ToInteger(RBString::Val(mSceneHeadingLB->Cell(row, 0))), TheElementID);
}

void ElementLinksWindow::EditElement()
{
    // The edit window opens without waiting. When its update succeeds it calls ShowWindow, which
    // brings the changed element back into this window.
    if (mWindow && KeepsItsDocument())
        EditElementWindow::OpenFor(*mWindow, TheElementID);
}

void ElementLinksWindow::CategoryPopup_Change()
{
    if (!mCategoryPopup->IsLoading)
        LoadListboxes(false);
}

void ElementLinksWindow::LinkLB_DoubleClick()
{
    mLinkLB->SetEnabled(false);
    RemoveLink();
    // Needed when RemoveLink returns early, with nothing chosen for instance; otherwise LoadLinks
    // may already have enabled the list again.
    mLinkLB->SetEnabled(true);
}

bool ElementLinksWindow::LinkLB_CellClick(int /*row*/, int /*column*/, int /*x*/, int /*y*/)
{
    mRemovePB->SetEnabled(true);
    return false;
}

// A double click stands for choosing a row and pressing the add button. The list is disabled
// meanwhile, as AddLink empties and refills it.
void ElementLinksWindow::ElementLB_DoubleClick()
{
    mElementLB->SetEnabled(false);
    AddLink();
    mElementLB->SetEnabled(true);
}

bool ElementLinksWindow::ElementLB_CellClick(int /*row*/, int /*column*/, int /*x*/, int /*y*/)
{
    mAddPB->SetEnabled(true);
    return false;
}

void ElementLinksWindow::DonePB_Action()
{
    if (!KeepsItsDocument())
        return;
    // The links are filed before the main window shows its scene again, so that the scene can
    // include the elements just added. Closing the window by another way does not run this step,
    // though links already added stay in the document.
    DoLinking();
    if (mWindow)
        mWindow->ShowSceneAgain();
    Close();
}
