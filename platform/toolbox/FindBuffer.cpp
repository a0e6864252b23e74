/*
 * Keeps the search text in the clipboard's find buffer where the platform supports one, otherwise
 * in a string that lasts as long as the program. Each read and write asks anew which of the two
 * applies, and text is converted to or from UTF-16 only for the clipboard.
 */
#include "platform/toolbox/FindBuffer.h"

#include "Core/Common/strings/OBMacRoman.h"

#include <QApplication>
#include <QClipboard>

namespace {

std::optional<std::string>& InProgram()
{
    static std::optional<std::string> text;
    return text;
}

} // namespace

namespace FindBuffer {

bool IsShared()
{
    return QApplication::clipboard() != nullptr && QApplication::clipboard()->supportsFindBuffer();
}

std::optional<std::string> Read()
{
    if (!IsShared())
        return InProgram();
    const QString text = QApplication::clipboard()->text(QClipboard::FindBuffer);
    // An empty system buffer reads as nothing, while an empty string written to the program's own
    // store comes back as an empty string.
    if (text.isEmpty())
        return std::nullopt;
    return OBMacRoman::FromUTF16(text.toStdU16String()).text;
}

void Write(const std::string& text)
{
    if (!IsShared()) {
        InProgram() = text;
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdU16String(OBMacRoman::ToUTF16(text)), QClipboard::FindBuffer);
}

} // namespace FindBuffer
