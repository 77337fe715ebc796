#include "controls/toast_center.h"
#include "transaction_texts.h"
#include "QtCore/qglobal.h"
