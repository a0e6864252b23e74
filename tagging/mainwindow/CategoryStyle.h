// Rows that show a category or its elements are drawn in that category's colour and style.
#pragma once

class Graphics;
class Listbox;
class ZAZCategory;

// `underline` false keeps the surface's underline as it is.
void ApplyCategoryStyle(Graphics& g, const ZAZCategory& category, bool underline);
// A pale selection, on which a chosen row's category colour still reads.
void SelectUnderCategoryColors(Listbox& list);
