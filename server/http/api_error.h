// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A failed request: the HTTP status and the envelope's code, user-facing sentence and,
// in development mode, the e-mail code.
struct ApiError {
    int status = 500;
    QString code;
    QString message;
    std::optional<QString> devCode;
};

// The service's failures, each with the sentence the app shows unchanged.
namespace ApiErrors {
[[nodiscard]] ApiError invalidJson();
[[nodiscard]] ApiError invalidRequest(const QString &message);
[[nodiscard]] ApiError invalidEmail();
[[nodiscard]] ApiError weakPassword();
[[nodiscard]] ApiError invalidName();
[[nodiscard]] ApiError invalidCredentials();
[[nodiscard]] ApiError wrongPassword();
[[nodiscard]] ApiError emailNotVerified(std::optional<QString> devCode);
[[nodiscard]] ApiError invalidCode();
[[nodiscard]] ApiError tooManyAttempts();
[[nodiscard]] ApiError unauthorized();
[[nodiscard]] ApiError sessionExpired();
[[nodiscard]] ApiError notFound();
[[nodiscard]] ApiError noAvatar();
[[nodiscard]] ApiError methodNotAllowed();
[[nodiscard]] ApiError payloadTooLarge();
[[nodiscard]] ApiError badHttp(int status, const QString &message);
[[nodiscard]] ApiError timedOut();
[[nodiscard]] ApiError busy();
[[nodiscard]] ApiError invalidImage();
[[nodiscard]] ApiError imageTooLarge();
[[nodiscard]] ApiError invalidCursor();
[[nodiscard]] ApiError mailFailed();
[[nodiscard]] ApiError serverError();
} // namespace ApiErrors
