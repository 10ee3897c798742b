#include "fx/shell/boot.h"
