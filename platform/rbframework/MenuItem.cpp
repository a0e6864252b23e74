/*
 * Keeps a tree of menu items, each owning those below it, and walks it recursively, in order, to
 * find a name or key or to reset enabled states. Key text is parsed afresh on each lookup.
 */
#include "platform/rbframework/MenuItem.h"

#include "platform/rbframework/RBString.h"

#include <QKeySequence>
#include <QString>

MenuItem::MenuItem(std::string name, std::string caption, std::string key)
    : mName(std::move(name)), mText(std::move(caption)), mKey(std::move(key))
{
}

MenuItem::~MenuItem() = default;

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item)
{
    mItems.push_back(std::move(item));
    // The reference survives later appends, which move the owning pointers and not the items.
    return *mItems.back();
}

void MenuItem::ResetToAutoEnable()
{
    for (const std::unique_ptr<MenuItem>& item : mItems) {
        // A menu that has items keeps its own enabled state; only the leaves are reset.
        if (item->mItems.empty())
            item->mEnabled = item->mAutoEnable;
        else
            item->ResetToAutoEnable();
    }
}

MenuItem* MenuItem::Find(std::string_view name)
{
    if (mName == name)
        return this;
    for (const std::unique_ptr<MenuItem>& item : mItems)
        if (MenuItem* found = item->Find(name))
            return found;
    return nullptr;
}

MenuItem* MenuItem::FindKey(int keyCombination)
{
    for (const std::unique_ptr<MenuItem>& item : mItems) {
        // A disabled menu is skipped with everything below it, so its items' keys do nothing.
        if (!item->mEnabled)
            continue;
        if (item->KeyCombination() == keyCombination)
            return item.get();
        if (MenuItem* found = item->FindKey(keyCombination))
            return found;
    }
    return nullptr;
}

int MenuItem::KeyCombination() const
{
    if (mKey.empty())
        return 0;
    // Qt spells the platform's command key Ctrl; letters name their key whatever their case.
    QString portable = QString::fromLatin1(RBString::Uppercase(mKey)).replace("CMD", "Ctrl", Qt::CaseInsensitive);
    // "Cmd+Shift+s" arrives here as "Ctrl+SHIFT+S"; of several chords only the first counts.
    const QKeySequence sequence = QKeySequence::fromString(portable, QKeySequence::PortableText);
    return sequence.isEmpty() ? 0 : sequence[0].toCombined();
}
