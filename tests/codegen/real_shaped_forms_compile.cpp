// Every form generated for the real-shaped project, with a probe class derived from each,
// in one translation unit: built with -Wall -Wextra -Werror by its test.
#include "real_shaped_probes.hpp"
