// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

// Where e-mails go outside development mode, from KOVANI_SMTP_* environment variables.
struct SmtpSettings {
    enum class Security { StartTls, Tls, None };
    QString host;
    quint16 port = 587;
    QString user;
    QString password;
    QString sender;
    Security security = Security::StartTls;

    struct Read;
    [[nodiscard]] static Read fromEnvironment(const QProcessEnvironment &env);
};

struct SmtpSettings::Read {
    std::optional<SmtpSettings> settings; // none when no host is set
    QString error;
};
