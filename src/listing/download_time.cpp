#include "listing/download_time.h"
