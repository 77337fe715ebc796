// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toast_center.h"
#include "transaction_texts.h"
#include "QtCore/qglobal.h"
