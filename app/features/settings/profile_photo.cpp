// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_photo.h"

#include "account/auth_store.h"
#include "api/api_exception.h"
#include "app_services/app_services.h"
#include "avatar_presets.h"
#include "context/app_context.h"
#include "controls/toast_center.h"

#include <QQmlEngine>

ProfilePhoto::ProfilePhoto(QObject *parent) : QObject(parent) {}

void ProfilePhoto::componentComplete()
{
    // Without a context every action below returns early and shows no toast.
    m_context = AppContext::of(qmlEngine(this));
}

// Static, so the names can be read without a context; the order follows `AvatarPresets::all()`.
QStringList ProfilePhoto::presets()
{
    QStringList names;
    for (const AvatarPreset &preset : AvatarPresets::all())
        names << preset.name;
    return names;
}

void ProfilePhoto::usePreset(int index)
{
    const QList<AvatarPreset> &all = AvatarPresets::all();
    // An index outside the preset list is ignored without any message.
    if (!m_context || index < 0 || index >= all.size())
        return;
    // An empty render means the preset could not be encoded; the upload is skipped and an error
    // toast is shown.
    const QByteArray jpeg = AvatarPresets::render(all[index]);
    if (jpeg.isEmpty()) {
        toast(QStringLiteral("Could not open that photo."), ToastCenter::Error);
        return;
    }
    // A preset reports "Avatar updated", while a cropped picture reports "Profile photo updated".
    run(m_context->services().auth().setAvatar(jpeg), QStringLiteral("Avatar updated"));
}

void ProfilePhoto::useCropped(const QByteArray &jpeg)
{
    if (!m_context)
        return;
    if (jpeg.isEmpty()) {
        toast(QStringLiteral("Could not prepare that photo."), ToastCenter::Error);
        return;
    }
    run(m_context->services().auth().setAvatar(jpeg), QStringLiteral("Profile photo updated"));
}

void ProfilePhoto::remove()
{
    // The empty success text means removal shows a toast only when it fails.
    if (m_context)
        run(m_context->services().auth().removeAvatar(), QString());
}

void ProfilePhoto::run(QCoro::Task<> call, const QString &success)
{
    // Busy is set before the call is awaited and cleared once it ends, whether it succeeded or
    // failed.
    setBusy(true);
    // The pointer, task and text are passed by value into the coroutine's frame, so they outlive
    // this call. If the object is destroyed while awaiting, `self` becomes null and nothing is
    // touched.
    [](QPointer<ProfilePhoto> self, QCoro::Task<> call, QString success) -> QCoro::Task<> {
        QString failure;
        try {
            co_await std::move(call);
        } catch (const ApiException &e) {
            failure = e.message();
        }
        if (!self)
            co_return;
        self->setBusy(false);
        if (!failure.isEmpty())
            self->toast(failure, ToastCenter::Error);
        else if (!success.isEmpty())
            self->toast(success, ToastCenter::Success);
    }(this, std::move(call), success);
}

void ProfilePhoto::toast(const QString &message, int kind)
{
    // Toasts are dropped when there is no context.
    if (m_context)
        m_context->toasts()->show(message, kind);
}

void ProfilePhoto::setBusy(bool busy)
{
    // Only a real change emits busyChanged.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}
