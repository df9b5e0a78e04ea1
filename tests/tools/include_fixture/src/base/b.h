#pragma once

#include "top/t.h"
