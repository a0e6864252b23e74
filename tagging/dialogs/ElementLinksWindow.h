// One breakdown element: on "Info" its text, category and the scenes it is tagged in; on "Links" the elements
// it links to, and those of the chosen category it may still link to without closing a cycle. A link from A
// to B files B wherever A is tagged: Done files the element's links in each of its scenes. Modal, as its
// element IDs mean something only in the script it was opened for; a link added or removed is in the document
// at once. Autosave is held off while it is open.
#pragma once

#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AllElementsListBox;
class BevelButton;
class CatPopup;
class Document;
class ElementListBox;
class Listbox;
class PushButton;
class StaticText;
class TabPanel;
class TaggingWindow;
class ZAZElement;

class ElementLinksWindow : public AutosaveHoldingWindow {
public:
    ElementLinksWindow();

    // Loads the window for the element and brings it to the front; an ID of no element opens nothing.
    static void ShowWindow(TaggingWindow& window, std::int32_t elementID);

    void Init();
    void SetColumnWidths();
    void LoadPopup();
    void LoadListboxes(bool loadScenes);
    // Whether the shown element may link to the element of the ID.
    bool IsEligible(std::int32_t elementID) const;
    void AddLink();
    void RemoveLink();
    // Files the element's links in every scene it is tagged in.
    void DoLinking();
    void EditElement();

    bool SceneHeadingLB_HeaderPressed(int /*column*/) { return true; }
    void EditTextPB_Action() { EditElement(); }
    void AddPB_Action() { AddLink(); }
    void RemovePB_Action() { RemoveLink(); }
    void CategoryPopup_Change();
    void LinkLB_DoubleClick();
    bool LinkLB_CellClick(int row, int column, int x, int y);
    void ElementLB_DoubleClick();
    bool ElementLB_CellClick(int row, int column, int x, int y);
    void DonePB_Action();

    std::int32_t TheElementID = 0;
    std::vector<std::int32_t> UsedElements;

    TabPanel& TabPanel1() const { return *mTabPanel1; }
    Listbox& SceneHeadingLB() const { return *mSceneHeadingLB; }
    StaticText& CategoryName() const { return *mCategoryName; }
    StaticText& ElementName(int index) const;
    BevelButton& EditTextPB() const { return *mEditTextPB; }
    BevelButton& AddPB() const { return *mAddPB; }
    BevelButton& RemovePB() const { return *mRemovePB; }
    CatPopup& CategoryPopup() const { return *mCategoryPopup; }
    ElementListBox& LinkLB() const { return *mLinkLB; }
    AllElementsListBox& ElementLB() const { return *mElementLB; }
    PushButton& DonePB() const { return *mDonePB; }

protected:
    void Open() override { Init(); }

private:
    void CreateControls();
    void CreateInfoTab();
    void CreateLinksTab();
    StaticText& AddText(const char* name, const char* text, int left, int top, int width, int height, int panel);
    BevelButton& AddArrow(const char* name, const char* caption, int top);
    ElementListBox& SetUpElementList(ElementListBox& list, int left, int top, int width, int height);
    // The shown element as the open document holds it now; nil once it is gone.
    std::shared_ptr<ZAZElement> TheElement() const;
    // Whether the script open now is still the one the window was loaded for; closes the window when not.
    bool KeepsItsDocument();
    void LoadScenes();
    void LoadLinks();
    void LoadEligible();
    // The category the filter stands for; none for "All Categories".
    std::optional<std::int32_t> FilterCategory() const;
    // The element ID in the chosen row of the list; none without one.
    static std::optional<std::int32_t> ChosenElementID(const Listbox& list);
    // The row, or the one before it when the list has shrunk past it; none when that too is beyond.
    static void Reselect(Listbox& list, int row);

    TaggingWindow* mWindow = nullptr;
    // The document the window was loaded for, compared only, never followed.
    const Document* mDocument = nullptr;
    // The category ID of each filter row after "All Categories".
    std::vector<std::int32_t> mPopupCategoryIDs;
    TabPanel* mTabPanel1 = nullptr;
    Listbox* mSceneHeadingLB = nullptr;
    StaticText* mCategoryName = nullptr;
    BevelButton* mEditTextPB = nullptr;
    BevelButton* mAddPB = nullptr;
    BevelButton* mRemovePB = nullptr;
    CatPopup* mCategoryPopup = nullptr;
    ElementListBox* mLinkLB = nullptr;
    AllElementsListBox* mElementLB = nullptr;
    PushButton* mDonePB = nullptr;
};
