#include "left/l.h"
#include "base/b.h"
#include <vector>
#include "not_ours.h"
