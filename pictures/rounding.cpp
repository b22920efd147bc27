#include "pictures/rounding.h"

#include <cmath>

namespace pictures {

// nearbyint rounds in the current mode, which the program never changes from to-nearest-even.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace pictures
