#include <fx/shell/boot.h>
#include <alpha/alpha.h>
