// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Image bytes as an address an Image item can show, for as long as this object lives.
class ReceiptImage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY changed)
    // Empty while there are no bytes.
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    // False for bytes that are not an image, which then show as a broken image.
    Q_PROPERTY(bool decodable READ decodable NOTIFY changed)

public:
    explicit ReceiptImage(QObject *parent = nullptr);
    ~ReceiptImage() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);
    [[nodiscard]] QUrl source() const;
    [[nodiscard]] bool decodable() const { return m_decodable; }

Q_SIGNALS:
    void changed();

private:
    QByteArray m_bytes;
    QString m_token;
    bool m_decodable = false;
};
