// Makes the framework panes of a layout description through the class registry.
#pragma once

#include <memory>
#include <vector>

class LPane;
class LView;
class QJsonArray;
class QJsonObject;

// Each pane's "class" names its creator; a view's own "panes" nest inside it. Throws OBException
// for an unknown class or a malformed pane; the panes made before it stay in the view.
// Every pane made gets FinishCreate once all are in the view.
void ReanimatePanes(const QJsonArray& panes, LView& view);
// One pane of a description with the panes nested in it, in no view yet; `made` lists them in
// the order they were made, for FinishCreatePanes once they are in place.
std::unique_ptr<LPane> ReanimatePane(const QJsonObject& description, std::vector<LPane*>& made);
void FinishCreatePanes(const std::vector<LPane*>& made);
