// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_args.h"

CliArgs CliArgs::parse(const QStringList &words, const Accepted &accepted)
{
    CliArgs a;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &w = words.at(i);
        // Any word that does not start with "--" is positional, including "-" and single-dash
        // words. After a bare "--", every word is positional.
        if (onlyPositional || !w.startsWith(QLatin1String("--"))) {
            a.m_positional.append(w);
            continue;
        }
        if (w == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        // The name is everything before the first '='. A flag given with "=value" is not taken as
        // a flag: unless it is also an option, "--json=1" ends as "unknown option --json".
        const qsizetype eq = w.indexOf(u'=');
        const QString name = eq < 0 ? w : w.left(eq);
        if (accepted.flags.contains(name) && eq < 0) {
            a.m_flags.insert(name);
        } else if (accepted.options.contains(name)) {
            if (eq >= 0) {
                a.m_options.insert(name, w.mid(eq + 1));
            } else if (i + 1 < words.size()) {
                // The next word becomes the value even if it starts with "--".
                a.m_options.insert(name, words.at(++i));
            } else {
                // The first error stops the scan and leaves the remaining words unread. The partly
                // filled result is still returned.
                a.m_error = QStringLiteral("%1 needs a value").arg(name);
                return a;
            }
        } else {
            a.m_error = QStringLiteral("unknown option %1").arg(name);
            return a;
        }
    }
    return a;
}

std::optional<QString> CliArgs::option(const QString &name) const
{
    const auto it = m_options.constFind(name);
    if (it == m_options.constEnd())
        return std::nullopt;
    return *it;
}
