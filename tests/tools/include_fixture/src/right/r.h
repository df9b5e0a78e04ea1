#pragma once
#include "r_own.h"
