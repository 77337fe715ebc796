// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/json_fields.h"

#include "http/api_error.h"

namespace JsonFields {

// Accepts only a JSON string member. A missing, null, numeric or other value throws a 400 that
// names the member, while an empty string passes.
QString text(const QJsonObject &body, const char *name)
{
    const QJsonValue v = body.value(QLatin1String(name));
    if (!v.isString())
        throw ApiErrors::invalidRequest(QStringLiteral("The request needs \"%1\" as text.").arg(QLatin1String(name)));
    return v.toString();
}

} // namespace JsonFields
