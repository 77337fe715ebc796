#pragma once

#include "startup/kovani_app.h"
