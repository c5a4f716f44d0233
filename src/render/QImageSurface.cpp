#include "render/QImageSurface.h"
