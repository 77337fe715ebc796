// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace PdfText {

QStringList pages(const QByteArray &pdf)
{
    // Returns an empty list if pdftotext isn't on the path, the PDF can't be written to a
    // temporary file, or the tool fails or runs longer than 60 seconds.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryFile file;
    if (tool.isEmpty() || !file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return {};
    QProcess process;
    // -layout keeps the cells of a table row on one line, and - sends the text to standard output.
    process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file.fileName(), QStringLiteral("-")});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    // pdftotext ends every page with a form feed.
    QStringList out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // The form feed after the last page leaves an empty piece, dropped so the count matches the
    // pages.
    if (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    for (QString &page : out)
        page = page.replace(kSpace, QStringLiteral(" ")).trimmed();
    return out;
}

QString all(const QByteArray &pdf)
{
    // Pages are joined with a space, so a phrase that runs across a page break still matches.
    return pages(pdf).join(u' ');
}

} // namespace PdfText
