// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct HelpQuestion
{
    QString question;
    QString answer;
};

struct HelpSection
{
    QString title;
    QString icon;
    QList<HelpQuestion> questions;
};

// The questions and answers of the Help page by subject, and the version line under them.
class HelpFaq : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{title, icon, questions: [{question, answer}]}] in page order.
    Q_PROPERTY(QVariantList sections READ sectionsForQml CONSTANT)

public:
    explicit HelpFaq(QObject *parent = nullptr);

    [[nodiscard]] static const QList<HelpSection> &sections();
    [[nodiscard]] QVariantList sectionsForQml() const;
    // "When you write to us, include the version: Kovani 0.1.0 (production)."
    [[nodiscard]] Q_INVOKABLE static QString versionLine(const QString &version, const QString &flavour);
};
