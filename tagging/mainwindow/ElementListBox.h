// The element lists that windows fill with the elements of a category or a scene.
#pragma once

#include "tagging/mainwindow/ParentElementListBox.h"

class ElementListBox : public ParentElementListBox {};
