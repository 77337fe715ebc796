// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/console_mailer.h"

#include <cstdio>

// Writes the whole mail as one line to stderr and flushes it so it shows at once; it never reports
// failure.
bool ConsoleMailer::send(const QString &to, const QString &subject, const QString &text)
{
    const QByteArray line = QStringLiteral("[dev mail] to %1: %2 | %3\n").arg(to, subject, text).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    return true;
}
