// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the service's request framing (RequestReader) on arbitrary bytes, whole and
// in pieces. Built and run by scripts/fuzz-server.sh, never by the main build.
#include "request_reader_check.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!RequestReaderCheck::holdsUp(bytes))
        std::abort();
    return 0;
}
