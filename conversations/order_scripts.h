// The wardens' orders: fights broken up, curfew and cells, climbing and furniture, weapons
// dropped or returned, fires put out, sleepers woken, gangs questioned, visitors thrown out,
// tunnels and throwing warned off, hands kept to oneself, and the move to another cell.
#pragma once

#include "conversations/conversations.h"

// The script of order `promo`, nullptr for a number that is no order.
PromoScript OrderScriptFor(int promo);
