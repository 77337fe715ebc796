// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http/api_call.h"

class Clock;
class ServerStorage;

// The "/sync" exchange: takes the pushed records that pass the checks (last writer wins by
// "updatedAt"), lists the rest as rejected, and answers with one page of the account's
// changes after the client's cursor. Records are at most kMaxRecordBytes of JSON, so that a
// page of them, pushed or pulled, has a known size.
class SyncExchange
{
public:
    static constexpr int kPageSize = 500;
    static constexpr int kMaxRecordBytes = 4096;
    // The rejected list names this many records at most, then how many more there were.
    static constexpr int kMaxRejectedListed = 500;

    SyncExchange(ServerStorage &storage, const Clock &clock);

    [[nodiscard]] ApiResponse exchange(const ApiCall &call);

private:
    ServerStorage &m_storage;
    const Clock &m_clock;
};
