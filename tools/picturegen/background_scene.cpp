/*
 * Chains the two scene stages: a 460 x 233 render through the fixed camera goes straight to
 * develop, which yields the finished image.
 */
#include "background_scene.h"

#include "scene_film.h"
#include "scene_render.h"

namespace picturegen {

RgbImage renderBackground(const GrayImage& pedestalLettering) {
    constexpr int width = 460;
    constexpr int height = 233;
    return scene::develop(
        scene::renderLinear(width, height, scene::photographersCamera(), pedestalLettering));
}

} // namespace picturegen
