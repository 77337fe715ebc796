#pragma once

#include "controls/toast_center.h"
