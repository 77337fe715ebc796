// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a statement file read as OFX, QIF and CSV, whatever its bytes.
// Built and run by scripts/fuzz-statements.sh, never by the main build.
#include "statements/statement_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const StatementFormat format : {StatementFormat::ofx, StatementFormat::qif, StatementFormat::csv}) {
        StatementFile file = StatementFile::read(bytes, {format, std::nullopt});
        file.setDateOrder(DateOrder::dayFirst);
        // The review takes a row without a problem as having a date and an amount.
        for (const StatementRow &row : file.rows()) {
            if (row.problem.isEmpty() && (!row.date || !row.amount))
                std::abort();
        }
    }
    return 0;
}
