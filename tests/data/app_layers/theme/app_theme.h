// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/kovani_app.h"
