#pragma once

// The fade-in and fade-out conditions share one implementation.
#include "dragkit/TargetConditionFade.h"
