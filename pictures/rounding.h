#pragma once

namespace pictures {

// Nearest integer, halves to the even neighbour (116.5 -> 116, 9.5 -> 10); every computed
// pixel count goes through this.
int roundHalfEven(double value);

} // namespace pictures
