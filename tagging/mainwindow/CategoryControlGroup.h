// The category pane: the document's categories and their buttons. Choosing a category shows its elements.
#pragma once

#include "platform/rbframework/ContainerControl.h"

class CategoryListBox;
class QuendarBevelButton;

class CategoryControlGroup : public ContainerControl {
public:
    CategoryControlGroup();

    // Beside the scene list, half the room right of it, as high as the element pane below it leaves.
    void ResizeMe();
    void RefreshMe();
    void ZAZCategoryLB_Change();
    // The category dialog for the chosen row; nothing without one.
    void ZAZCategoryLB_DoubleClick();
    void AddCatPB_Action();
    // Asks to delete the chosen category; nothing without one.
    void CatClearPB_Action();

    CategoryListBox& ZAZCategoryLB() const;
    QuendarBevelButton& AddCatPB() const;
    QuendarBevelButton& CatClearPB() const;

private:
    // Delete Category can be pressed only with a category chosen.
    void EnableDelete();
};
