#include "context/app_context.h"
#include "transaction_texts.h"
