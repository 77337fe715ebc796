// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkAccessManager>
#include <QStringList>

// A network access manager that notes every request as "METHOD /path" (below the API prefix)
// and can wait until none is in flight.
class RecordingNetwork final : public QNetworkAccessManager
{
    Q_OBJECT

public:
    [[nodiscard]] const QStringList &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }
    // Runs the event loop until every request made so far has finished and its coroutine resumed.
    void settle();

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoing) override;

private:
    QStringList m_requests;
    int m_inFlight = 0;
};
