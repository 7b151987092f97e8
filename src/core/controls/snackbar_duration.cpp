/*
 * Picks a snackbar's time in milliseconds; a positive caller value skips the tone and action
 * rules.
 */
#include "core/controls/snackbar_duration.h"

#include <algorithm>

int snackbarDurationMs(AppMessageTone tone, bool hasAction, int givenMs)
{
    if (givenMs > 0)
        return givenMs;
    const int base = tone == AppMessageTone::warning ? 6000 : 4000;
    return hasAction ? std::max(base, 5000) : base;
}
