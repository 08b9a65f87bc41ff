#include "LoadDataWindowController.h"
