#pragma once

#include "theme/app_theme.h"
