// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QWindow>

// What the title bar's caption buttons and drag area do to the frameless main window, and
// whether it is maximised, kept in step with the window's own state changes.
class KOVANI_APP_EXPORT WindowControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool maximised READ maximised WRITE setMaximised NOTIFY maximisedChanged)
    Q_PROPERTY(QString maximiseLabel READ maximiseLabel NOTIFY maximisedChanged)

public:
    explicit WindowControls(QObject *parent = nullptr);

    [[nodiscard]] QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    [[nodiscard]] bool maximised() const { return m_maximised; }
    // Normally follows the window; set by hand where the window system never answers.
    void setMaximised(bool maximised);
    // "Restore" while maximised, "Maximise" otherwise.
    [[nodiscard]] QString maximiseLabel() const;

    Q_INVOKABLE void minimise();
    Q_INVOKABLE void toggleMaximised();
    Q_INVOKABLE void close();
    // Hands a drag on the title area to the window system.
    Q_INVOKABLE void startMove();
    // `edges` is a combination of Qt.LeftEdge, Qt.TopEdge, Qt.RightEdge, Qt.BottomEdge.
    Q_INVOKABLE void startResize(int edges);

Q_SIGNALS:
    void windowChanged();
    void maximisedChanged();

private:
    void follow();

    QPointer<QWindow> m_window;
    bool m_maximised = false;
};
