#include "../../startup/kovani_app.h"
#include "features/transactions/transaction_texts.h"
