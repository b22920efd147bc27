#pragma once

#include <stdexcept>

namespace pictures {

// What the picture classes raise; shown to the learner in the error box.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pictures
