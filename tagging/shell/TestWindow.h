// The diagnostic mode's view of a document's lists side by side, one list box a list, as they stood when the
// window was filled.
#pragma once

#include "platform/rbframework/Window.h"

#include <string>
#include <vector>

class Document;
class Listbox;

class TestWindow : public Window {
public:
    TestWindow();

    // Every list box emptied and filled anew from the document, which is not kept.
    void LoadLists(const Document& doc);
    void PushButton1_Action() { Close(); }

    // ListBox1 to ListBox10.
    Listbox& ListBox(int number) const;

protected:
    // Visible once made.
    void Open() override { Show(); }

private:
    void CreateLists();
    void LoadElementLists(const Document& doc);
    void LoadSceneLists(const Document& doc);
    void LoadIndexLists(const Document& doc);
    // Headings by column; an empty one stays untitled.
    Listbox& Headed(int number, const std::vector<std::string>& headings) const;
    static void AddCells(Listbox& list, const std::vector<std::string>& cells);
};
