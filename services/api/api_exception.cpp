// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/api_exception.h"

// The what() text is built once here, so what() stays noexcept and its pointer stays valid as long
// as the exception does.
ApiException::ApiException(int status, QString code, QString message, std::optional<QString> devCode)
    : m_status(status), m_code(std::move(code)), m_message(std::move(message)), m_devCode(std::move(devCode)),
      m_what(toString().toStdString())
{
}

bool ApiException::isOffline() const
{
    // Only failures found on this computer with code "offline" or "timeout" count; "cancelled"
    // also has status 0 but is not offline, and a service answer such as 503 is never offline.
    return m_status == 0 && (m_code == QLatin1String("offline") || m_code == QLatin1String("timeout"));
}

QString ApiException::toString() const
{
    // e.g. timeout() gives "ApiException(0, timeout): The server took too long to respond."
    return QStringLiteral("ApiException(%1, %2): %3").arg(m_status).arg(m_code, m_message);
}

ApiException ApiException::timeout()
{
    return {0, QStringLiteral("timeout"), QStringLiteral("The server took too long to respond.")};
}

ApiException ApiException::offline()
{
    return {0, QStringLiteral("offline"), QStringLiteral("Can\u2019t reach the server. Check your connection.")};
}

ApiException ApiException::cancelled()
{
    return {0, QStringLiteral("cancelled"), QStringLiteral("The request was cancelled.")};
}
