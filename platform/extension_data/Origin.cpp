#include "extension_data/Origin.h"
