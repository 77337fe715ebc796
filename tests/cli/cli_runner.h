// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_app.h"
#include "time/clock.h"

#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

// Runs kovani-cli in-process on a temporary data folder with a fixed clock.
class CliRunner
{
public:
    // Outcome holds the exit code of one CLI run plus everything it wrote to standard output and
    // standard error.
    struct Outcome
    {
        int exitCode;
        QString out;
        QString err;
    };

    explicit CliRunner(Instant now) : m_clock(now) {}

    Outcome run(const QStringList &words, const QString &input = {})
    {
        QString outText, errText, inText = input;
        // Each stream writes into or reads from an in-memory string, and the given input serves as
        // standard input. QTextStream buffers its writes, so both output streams are flushed
        // before the strings are read; without that, the end of the output could be missing.
        QTextStream out(&outText), err(&errText), in(&inText, QIODevice::ReadOnly);
        CliIo io{out, err, in};
        const int code = runCli(words, io, m_clock, m_dir.path());
        out.flush();
        err.flush();
        return {code, outText, errText};
    }

    [[nodiscard]] QString folder() const { return m_dir.path(); }
    FixedClock &clock() { return m_clock; }

private:
    // The data folder lives as long as the runner. State persists across run() calls on one
    // runner, but two runners never share data.
    QTemporaryDir m_dir;
    FixedClock m_clock;
};
