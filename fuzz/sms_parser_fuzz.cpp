// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: SmsParser::parseAll on arbitrary text. Built and run by
// scripts/fuzz-sms.sh, never by the main build.
#include "sms_parse_check.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!SmsParseCheck::holdsUp(bytes))
        std::abort();
    return 0;
}
