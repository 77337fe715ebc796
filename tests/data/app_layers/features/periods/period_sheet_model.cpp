// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../startup/kovani_app.h"
#include "features/transactions/transaction_texts.h"
