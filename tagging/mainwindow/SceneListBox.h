// The main window's list of the script's scenes, one row a scene heading. Column 0 holds the scene key, the
// heading's paragraph ID in eight digits, so that its text order is the script's order.
#pragma once

#include "platform/rbframework/Listbox.h"

#include <cstdint>
#include <string>

class ScriptParagraph;

class SceneListBox : public Listbox {
public:
    SceneListBox();

    // The key of a heading: its paragraph index in eight digits, the last eight of a longer one.
    static std::string KeyOf(std::int32_t paragraphIndex);
    // A last row for the heading in a list of scenes laid out as this one: the key, the number, the three parts of
    // the heading text given, the page and the length. A list of fewer columns keeps the others unshown.
    static void AddScene(Listbox& list, const ScriptParagraph& heading, const std::string& number,
                         const std::string& headingText);

    void SetColumnWidths();
    // The list keeps its design width whatever the window's.
    void ResizeMe();
    // Selects the row without the save that a change of scene may bring.
    void GotoScene(int row);
    // Scene number and page by the number they start with, length in eighths; the other columns as text.
    bool CompareRows(int row1, int row2, int column, int& result) const;

    // True while a change of the chosen scene must not save the script.
    bool InhibitAutosave = false;
};
