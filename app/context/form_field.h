// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One text field of a form: what is typed and the message shown under it. Editing the text
// takes the message away, so a corrected field no longer reads as wrong.
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a form")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString trimmed READ trimmed NOTIFY textChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    using QObject::QObject;

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QString trimmed() const { return m_text.trimmed(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    void setText(const QString &text);
    void setError(const QString &error);
    // Shows `message` (empty when the text is acceptable) and tells whether the text passed.
    bool check(const QString &message);

Q_SIGNALS:
    void textChanged();
    void errorChanged();

private:
    QString m_text;
    QString m_error;
};
