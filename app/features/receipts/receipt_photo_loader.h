// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ToastCenter;

// Turns a photo the user picked into the bytes a receipt keeps: decoded, turned upright,
// shrunk to fit 1600 × 1600 and re-encoded as JPEG at quality 75, so a phone camera's 10 MB
// shot costs a few hundred kilobytes on disk.
class ReceiptPhotoLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    static constexpr int kMaxSide = 1600;
    static constexpr int kQuality = 75;

    explicit ReceiptPhotoLoader(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void setToasts(ToastCenter *toasts) { m_toasts = toasts; }

    // The receipt bytes of a picked local file; empty (and a short message) when it cannot
    // be read as an image.
    Q_INVOKABLE QByteArray load(const QUrl &file);

    [[nodiscard]] static std::optional<QByteArray> encode(const QString &path);

private:
    QPointer<ToastCenter> m_toasts;
};
