#pragma once

// The colour gradient is the core one; render code keeps including it from here.
#include "engine/core/Gradient.h"
