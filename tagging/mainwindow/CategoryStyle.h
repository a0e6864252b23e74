// Rows that show a category or its elements are drawn in that category's colour and style.
#pragma once

class Graphics;
class ZAZCategory;

// `underline` false keeps the surface's underline as it is.
void ApplyCategoryStyle(Graphics& g, const ZAZCategory& category, bool underline);
