#pragma once

#include "tools/picturegen/coverage.h"

namespace picturegen::scene {

// The background photo, 460 x 233: a white sculpture of a horse-drawn chariot with two
// figures under a canopy, on a pedestal whose front carries the given lettering (a coverage
// mask, drawn in red), before a pale sky. Deterministic: same input, same pixels.
RgbImage renderBackground(const GrayImage& pedestalLettering);

} // namespace picturegen::scene
