// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/http_limits.h"
#include "mail/smtp_settings.h"
#include "storage/sql_server_storage.h"

#include <QHostAddress>
#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

// The command line and environment of kovani-server, checked as a whole: a public address
// needs TLS, development mode stays on loopback, and outside it codes need an SMTP server.
struct ServerOptions {
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = 8787;
    StorageLocation storage;
    bool devMode = false;
    QString tlsCertificate;
    QString tlsKey;
    std::optional<SmtpSettings> smtp;
    HttpLimits limits;

    struct Parsed;
    [[nodiscard]] static Parsed parse(const QStringList &arguments, const QProcessEnvironment &environment,
                                      const QString &defaultDatabase);
    [[nodiscard]] static QString usage();
};

struct ServerOptions::Parsed {
    std::optional<ServerOptions> options;
    QString error; // set when options is none; "help" asks for the usage text
};
