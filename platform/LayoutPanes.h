// Makes the framework panes of a layout description through the class registry.
#pragma once

class LView;
class QJsonArray;

// Each pane's "class" names its creator; a view's own "panes" nest inside it. Throws OBException
// for an unknown class or a malformed pane; the panes made before it stay in the view.
void ReanimatePanes(const QJsonArray& panes, LView& view);
