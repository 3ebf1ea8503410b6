#include "listing/area_frames.h"
