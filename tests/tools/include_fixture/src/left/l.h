#pragma once
#include "base/b.h"
#include "right/r.h"
