// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the browser for one URL scheme while it lives: it records the addresses the
// app opens, or, as a machine without a browser, refuses them.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    enum Mode { Opens, Refuses };

    explicit UrlCatcher(const QString &scheme, Mode mode = Opens);
    ~UrlCatcher() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    QString m_scheme;
};
