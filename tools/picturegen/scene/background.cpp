/*
 * Renders the scene through the photographer's camera at a fixed size, then develops the result
 * into the returned RGB image.
 */
#include "tools/picturegen/scene/background.h"

#include "tools/picturegen/scene/film.h"
#include "tools/picturegen/scene/render.h"

namespace picturegen::scene {

RgbImage renderBackground(const GrayImage& pedestalLettering) {
    constexpr int width = 460;
    constexpr int height = 233;
    return develop(renderLinear(width, height, photographersCamera(), pedestalLettering));
}

} // namespace picturegen::scene
