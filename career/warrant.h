// The user's open warrant: how crimes rank and when a new one replaces it. Its two rules are
// declared in animation/career_calls.h, where the floors below the career reach them.
#pragma once

#include "animation/career_calls.h"
