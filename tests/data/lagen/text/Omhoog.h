#pragma once

// A text header that leans on the report: the layers forbid it.
#include "report/Rapport.h"
