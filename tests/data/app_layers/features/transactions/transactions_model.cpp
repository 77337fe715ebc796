// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/app_context.h"
#include "transaction_texts.h"
