#include "StripedProgressBar.h"
