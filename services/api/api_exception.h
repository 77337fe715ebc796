// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

// Every failed call to the account service: the HTTP status (0 when no response came or the
// failure was found on this computer), a machine-readable code, and the sentence the screens
// show unchanged.
class ApiException : public std::exception
{
public:
    ApiException(int status, QString code, QString message, std::optional<QString> devCode = std::nullopt);

    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const std::optional<QString> &devCode() const { return m_devCode; }

    [[nodiscard]] bool isOffline() const;
    [[nodiscard]] bool needsEmailCode() const { return m_code == QLatin1String("email_not_verified"); }
    // "ApiException(status, code): message"
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

    [[nodiscard]] static ApiException timeout();
    [[nodiscard]] static ApiException offline();
    [[nodiscard]] static ApiException cancelled();

private:
    int m_status;
    QString m_code;
    QString m_message;
    std::optional<QString> m_devCode;
    std::string m_what;
};
