// SPDX-License-Identifier: GPL-3.0-or-later
#include "http/api_error.h"

namespace ApiErrors {

namespace {
// Turns a Latin-1 code and a UTF-8 sentence into an error with no devCode; all the fixed-text
// errors below are built through it.
ApiError make(int status, const char *code, const char *message)
{
    return {status, QString::fromLatin1(code), QString::fromUtf8(message), std::nullopt};
}
} // namespace

ApiError invalidJson() { return make(400, "invalid_json", "The request could not be read."); }
// The caller's sentence is used unchanged, unlike the fixed texts.
ApiError invalidRequest(const QString &message) { return {400, QStringLiteral("invalid_request"), message, {}}; }
ApiError invalidEmail() { return make(400, "invalid_email", "Enter a valid email address."); }
ApiError weakPassword() { return make(400, "weak_password", "Use at least 8 characters."); }
ApiError invalidName() { return make(400, "invalid_name", "Enter your name."); }
// The sentence names neither field, so an unknown e-mail and a wrong password give the same
// answer.
ApiError invalidCredentials() { return make(401, "invalid_credentials", "Incorrect email or password."); }
// A 403 keeps this apart from the 401 errors invalidCredentials, unauthorized and sessionExpired,
// which share a status and differ only in code.
ApiError wrongPassword() { return make(403, "wrong_password", "That password is not right."); }
ApiError emailNotVerified(std::optional<QString> devCode)
{
    ApiError e = make(403, "email_not_verified", "Please verify your email address first. We sent you a new code.");
    // Set after make because make always leaves devCode empty; the envelope then adds it as
    // "devCode".
    e.devCode = std::move(devCode);
    return e;
}
ApiError invalidCode() { return make(400, "invalid_code", "That code is wrong or has expired. Ask for a new one."); }
// 429 is the status for being refused by the failure limits.
ApiError tooManyAttempts() { return make(429, "too_many_attempts", "Too many attempts. Please wait a few minutes and try again."); }
ApiError unauthorized() { return make(401, "unauthorized", "Please sign in again."); }
// Same 401 status as unauthorized; a client tells them apart only by the code.
ApiError sessionExpired() { return make(401, "session_expired", "Your session ended. Please sign in again."); }
ApiError notFound() { return make(404, "not_found", "There is nothing at this address."); }
ApiError noAvatar() { return make(404, "no_avatar", "There is no profile photo."); }
ApiError methodNotAllowed() { return make(405, "method_not_allowed", "This address does not accept that method."); }
ApiError payloadTooLarge() { return make(413, "payload_too_large", "The request is too large."); }
// The status comes from the caller but the code is the same invalid_request as invalidRequest.
ApiError badHttp(int status, const QString &message) { return {status, QStringLiteral("invalid_request"), message, {}}; }
ApiError timedOut() { return make(408, "request_timeout", "The request took too long to arrive."); }
// Shares status 503 with mailFailed; only the code and sentence differ.
ApiError busy() { return make(503, "server_busy", "The service is busy. Please try again in a moment."); }
ApiError invalidImage() { return make(400, "invalid_image", "The photo must be a JPEG image."); }
ApiError imageTooLarge() { return make(413, "image_too_large", "The photo is too large. Choose one under 2 MB."); }
ApiError invalidCursor() { return make(400, "invalid_cursor", "The sync position is not valid."); }
ApiError mailFailed() { return make(503, "mail_failed", "We could not send the email. Please try again later."); }
// What ApiDispatch::run answers for any exception that is not an ApiError.
ApiError serverError() { return make(500, "server_error", "Something went wrong on our side. Please try again."); }

} // namespace ApiErrors
