#include "listing/entry_layout.h"
