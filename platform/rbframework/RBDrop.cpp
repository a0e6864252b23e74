/*
 * Gathers a drop's local file paths, its text and the names of its formats into one DragItem.
 */
#include "platform/rbframework/RBDrop.h"

#include "platform/toolbox/QtStrings.h"

#include <QMimeData>
#include <QUrl>

namespace RBDrop {

DragItem ItemOf(const QMimeData& data)
{
    std::vector<FolderItem> files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.emplace_back(url.toLocalFile().toStdString());
    std::optional<std::string> text;
    // Drops with URLs often repeat them as text, so text counts only without them; a dropped web
    // link yields neither file nor text.
    if (data.hasText() && !data.hasUrls())
        text = ToRoman(data.text());
    std::vector<std::string> types;
    for (const QString& format : data.formats())
        types.push_back(format.toStdString());
    return DragItem(std::move(text), std::move(files), std::move(types));
}

} // namespace RBDrop
