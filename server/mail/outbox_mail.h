// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One e-mail waiting in the outbox.
struct OutboxMail {
    qint64 id = 0;
    QString recipient;
    QString subject;
    QString text;
    int attempts = 0; // including the one this copy was claimed for
};

// What became of one attempt to hand a mail to the mail server.
struct MailDelivery {
    enum class Outcome { Sent, Retry, GiveUp };
    Outcome outcome = Outcome::Retry;
    QString detail;
};
