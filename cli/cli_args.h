// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The words of one command split into positional arguments, flags and options
// with values ("--name value" or "--name=value"). Unknown options are errors, so
// a typo never runs a command with a default the user did not mean.
class CliArgs
{
public:
    struct Accepted
    {
        QSet<QString> flags;   // e.g. "--json"
        QSet<QString> options; // take a value, e.g. "--month"
    };

    // Empty error() when the words are accepted. A lone "-" is positional (standard input).
    [[nodiscard]] static CliArgs parse(const QStringList &words, const Accepted &accepted);

    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] const QStringList &positional() const { return m_positional; }
    [[nodiscard]] bool flag(const QString &name) const { return m_flags.contains(name); }
    [[nodiscard]] std::optional<QString> option(const QString &name) const;

private:
    QString m_error;
    QStringList m_positional;
    QSet<QString> m_flags;
    QHash<QString, QString> m_options;
};
