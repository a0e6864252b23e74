/*
 * Passes progress calls on to the FileOpenWindow instance, asked for anew each time, so no pointer
 * to a closed window is kept.
 */
#include "tagging/shell/FileOpenProgress.h"

#include "platform/rbframework/StaticText.h"
#include "tagging/shell/FileOpenWindow.h"

#include <string>

void FileOpenProgress::Show(std::string_view text, std::string_view title, int maximum)
{
    auto& window = Window::Instance<FileOpenWindow>();
    window.StaticText1().SetText(std::string(text));
    if (!title.empty())
        window.SetTitle(std::string(title));
    window.Show();
    window.SetMax(maximum);
    // Drawn whatever SetMax did, since that draws only when the percentage has changed.
    window.DrawNow();
}

void FileOpenProgress::Update(int steps)
{
    Window::Instance<FileOpenWindow>().update(steps);
}

void FileOpenProgress::Close()
{
    Window::Instance<FileOpenWindow>().Close();
}
