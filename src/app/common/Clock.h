#pragma once
// The calendar of the computer the program runs on.
#include "data/DateTimeUtils.h"

// Today, midnight.
TDateTime CurrentDate();
