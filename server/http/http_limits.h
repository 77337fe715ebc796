// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The front's time, count and memory limits. Each is a setting of kovani-server (see --help);
// the defaults suit one server on a small machine.
struct HttpLimits {
    int headerTimeoutMs = 10'000; // from the connection (or the request's first byte) to its whole head
    int bodyTimeoutMs = 10'000;   // longest wait for the next bytes of a body
    int idleTimeoutMs = 30'000;   // a keep-alive connection with nothing to do
    int sendTimeoutMs = 30'000;   // longest wait for the client to take more of an answer
    int maxConnections = 10'000;  // open connections in all (also kept below the descriptor limit)
    int maxConnectionsPerAddress = 128;
    int listenBacklog = 1024;
    int workerQueue = 512;        // requests waiting for a worker, beyond those running
    // Sign-ins and other password work waiting for a hashing worker: about what two workers
    // clear within the app's 20 s wait; a longer queue would answer people who gave up.
    int hashQueue = 128;
    qint64 bufferBytes = 256LL * 1024 * 1024; // request bodies and unsent answers of all connections
};
