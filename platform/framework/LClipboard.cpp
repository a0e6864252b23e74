/*
 * Moves typed data between memory handles and Qt's clipboard. Text is converted between Mac Roman
 * with CR line ends and Unicode with LF; other types pass through as raw bytes under their own
 * MIME type. Nothing is cached here, so each read asks the clipboard again.
 */
#include "platform/framework/LClipboard.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/toolbox/QtScrapTypes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// Our paragraphs end in CR; other programs end lines in LF or CRLF, where a lone LF is our soft break.
std::u16string HostLineEnds(std::u16string text)
{
    for (char16_t& c : text) {
        if (c == u'\r')
            c = u'\n';
    }
    return text;
}

std::u16string OwnLineEnds(const std::u16string& text)
{
    std::u16string own;
    own.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a CRLF pair, and the LF then becomes the CR: "a\r\nb" gives "a\rb". A
        // lone LF turns into CR too, and a lone CR stays.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        own.push_back(text[i] == u'\n' ? u'\r' : text[i]);
    }
    return own;
}

QByteArray BytesOf(ResType type)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (type != kScrapTextType)
        return data->data(MimeTypeOfScrap(type));
    const std::u16string text = OwnLineEnds(data->text().toStdU16String());
    const std::string roman = OBMacRoman::FromUTF16(text).text;
    return QByteArray(roman.data(), static_cast<qsizetype>(roman.size()));
}

// A copy of what the clipboard holds now, so that adding one type keeps the others.
std::unique_ptr<QMimeData> CopyOfCurrent()
{
    // A new object is needed because the clipboard owns its current one and replaces it in
    // setMimeData.
    auto copy = std::make_unique<QMimeData>();
    if (const QMimeData* current = QApplication::clipboard()->mimeData()) {
        for (const QString& format : current->formats())
            copy->setData(format, current->data(format));
    }
    return copy;
}

} // namespace

LClipboard& LClipboard::GetClipboard()
{
    static LClipboard clipboard;
    return clipboard;
}

SInt32 LClipboard::GetData(ResType type, Handle ioData) const
{
    const QByteArray bytes = BytesOf(type);
    // Checked before the handle is touched, so oversized data leaves it as it was.
    if (bytes.size() > std::numeric_limits<SInt32>::max())
        return 0;
    if (ioData) {
        SetHandleSize(ioData, bytes.size());
        // Reading the size back shows whether the resize worked; without this the copy could run
        // past the block. Empty data resizes the handle to 0 and copies nothing.
        if (GetHandleSize(ioData) != bytes.size())
            return 0;
        if (!bytes.isEmpty())
            std::memcpy(*ioData, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return static_cast<SInt32>(bytes.size());
}

void LClipboard::SetData(ResType type, Handle data, bool reset)
{
    auto mime = reset ? std::make_unique<QMimeData>() : CopyOfCurrent();
    // A null handle gives empty data, which is still stored under the type.
    const QByteArray bytes(data ? *data : nullptr, data ? static_cast<qsizetype>(GetHandleSize(data)) : 0);
    if (type == kScrapTextType) {
        const std::u16string text =
            HostLineEnds(OBMacRoman::ToUTF16(std::string_view(bytes.constData(), bytes.size())));
        mime->setText(QString::fromStdU16String(text));
    } else {
        mime->setData(MimeTypeOfScrap(type), bytes);
    }
    // The clipboard takes ownership, hence release.
    QApplication::clipboard()->setMimeData(mime.release());
}

void ClearCurrentScrap()
{
    QApplication::clipboard()->clear();
}
