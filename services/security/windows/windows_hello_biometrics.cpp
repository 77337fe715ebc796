// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/windows/windows_hello_biometrics.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <windows.h>
#include <userconsentverifierinterop.h>
#include <winrt/Windows.Foundation.h>
#include <winrt/Windows.Security.Credentials.UI.h>

using winrt::Windows::Security::Credentials::UI::UserConsentVerificationResult;
using winrt::Windows::Security::Credentials::UI::UserConsentVerifier;
using winrt::Windows::Security::Credentials::UI::UserConsentVerifierAvailability;

// The WinRT calls block on their own apartment, so they run on a worker and the UI loop
// only awaits their outcome. Every WinRT failure means "not verified".
QCoro::Task<bool> WindowsHelloBiometrics::isAvailable()
{
    co_return co_await QtConcurrent::run([] {
        try {
            winrt::init_apartment(winrt::apartment_type::multi_threaded);
            return UserConsentVerifier::CheckAvailabilityAsync().get() == UserConsentVerifierAvailability::Available;
        } catch (...) {
            return false;
        }
    });
}

QCoro::Task<bool> WindowsHelloBiometrics::authenticate(QString reason)
{
    if (!co_await isAvailable())
        co_return false;
    const quintptr window = m_window;
    co_return co_await QtConcurrent::run([reason, window] {
        try {
            winrt::init_apartment(winrt::apartment_type::multi_threaded);
            const winrt::hstring text(reinterpret_cast<const wchar_t *>(reason.utf16()), reason.size());
            UserConsentVerificationResult result;
            if (window) {
                // A desktop program names its window so the prompt does not open behind it.
                auto interop = winrt::get_activation_factory<UserConsentVerifier, IUserConsentVerifierInterop>();
                winrt::Windows::Foundation::IAsyncOperation<UserConsentVerificationResult> operation;
                winrt::check_hresult(interop->RequestVerificationForWindowAsync(
                    reinterpret_cast<HWND>(window), static_cast<HSTRING>(winrt::get_abi(text)),
                    winrt::guid_of<decltype(operation)>(), winrt::put_abi(operation)));
                result = operation.get();
            } else {
                result = UserConsentVerifier::RequestVerificationAsync(text).get();
            }
            return result == UserConsentVerificationResult::Verified;
        } catch (...) {
            return false;
        }
    });
}
