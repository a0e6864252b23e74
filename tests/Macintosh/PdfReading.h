// Reading a written PDF back with poppler's tools, as a user's viewer would.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// -1 when pdfinfo cannot read the file.
inline int PdfPageCount(const QString& path)
{
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)\\n").match(OutputOf("pdfinfo", {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The text of each page, in the file's order.
inline QStringList PdfPages(const QString& path)
{
    QStringList pages = OutputOf("pdftotext", {path, "-"}).split(QChar(0x0C));
    pages.removeLast();
    return pages;
}
