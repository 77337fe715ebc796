// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickWindow>

// The main window. It is created at (10, 10), 1280 x 720 and titled "Kovani"; the app library
// sizes it afterwards. It stays fully transparent until its first frame has been drawn, so the
// user never sees it empty.
class HostWindow : public QQuickWindow
{
    Q_OBJECT

public:
    HostWindow();

    [[nodiscard]] bool firstFrameShown() const { return m_firstFrame; }

Q_SIGNALS:
    void firstFrame();

private:
    bool m_firstFrame = false;
};
