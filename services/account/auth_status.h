// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether someone is signed in. Screens compare by position: loading < signedOut < signedIn.
enum class AuthStatus {
    loading,   // the stored session is still being read
    signedOut, // no session
    signedIn,  // a user is signed in and a refresh token is held
};
