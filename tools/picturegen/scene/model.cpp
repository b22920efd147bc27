/*
 * Assembles the monument as one distance function: the nearest of the sculpture, the pedestal and
 * the ground. Within the sculpture each group sits in a box, and a group is evaluated only when
 * its box is nearer than the best distance found so far. surfaceAt compares the same three
 * distances to name the material, and letteringPanel places the inscription on the back of the
 * recess that pedestalDistance cuts.
 */
#include "tools/picturegen/scene/model.h"

#include "tools/picturegen/scene/chariot.h"
#include "tools/picturegen/scene/figures.h"
#include "tools/picturegen/scene/horse.h"
#include "tools/picturegen/scene/layout.h"
#include "tools/picturegen/scene/sdf.h"

#include <array>

namespace picturegen::scene {

namespace {

constexpr Leg standingFront(float z) {
    return {{0.40f, 0.90f, z}, {0.41f, 0.42f, z}, {0.40f, 0.14f, z}, {0.44f, 0.05f, z}};
}

// The shoulder stays put while height lifts the knee, fetlock and hoof together: 0.16 puts the
// knee at 0.86 and the hoof at 0.51.
constexpr Leg raisedFront(float z, float height) {
    return {{0.42f, 0.90f, z},
            {0.74f, 0.70f + height, z},
            {0.64f, 0.42f + height, z},
            {0.70f, 0.35f + height, z}};
}

// A positive reach moves the leg below the hip backwards, a negative one forwards. The hoof's
// height is fixed, so the horse keeps standing on the pedestal.
constexpr Leg hind(float z, float reach) {
    return {{-0.42f, 0.92f, z},
            {-0.64f - reach, 0.47f, z},
            {-0.59f - reach, 0.14f, z},
            {-0.55f - reach, 0.05f, z}};
}

constexpr float legZ = 0.12f;

// The horses prance with one or both forelegs raised, each a little differently.
constexpr std::array<HorsePose, 4> horsePoses{{
    {raisedFront(legZ, 0.16f), standingFront(-legZ), hind(legZ, 0.14f), hind(-legZ, -0.06f), 0.2f,
     0.6f},
    {standingFront(legZ), standingFront(-legZ), hind(legZ, -0.08f), hind(-legZ, 0.14f), -0.4f,
     0.2f},
    {raisedFront(legZ, 0.20f), raisedFront(-legZ, 0.06f), hind(legZ, 0.18f), hind(-legZ, 0.0f),
     0.5f, 0.4f},
    {standingFront(legZ), raisedFront(-legZ, 0.12f), hind(legZ, -0.04f), hind(-legZ, 0.2f), -0.1f,
     0.8f},
}};

// Built on the first call and reused by later queries, since shaping a horse for each distance
// sample would be wasteful.
const std::array<HorseShape, 4>& horseShapes() {
    static const std::array<HorseShape, 4> shapes{
        shapeHorse(horsePoses[0]), shapeHorse(horsePoses[1]), shapeHorse(horsePoses[2]),
        shapeHorse(horsePoses[3])};
    return shapes;
}

// Distance to a box around a part; a lower bound for the part inside it.
float boundDistance(Vec3 p, Vec3 lo, Vec3 hi) {
    return sdBox(p - (lo + hi) * 0.5f, (hi - lo) * 0.5f);
}

// The horse frames face -x, so x is mirrored into them, then turned.
Vec3 toHorseFrame(int i, Vec3 p) {
    // Mirroring and turning preserve lengths, so a distance measured in the horse's frame can be
    // compared directly with distances in the monument's frame. fromHorseFrame undoes exactly
    // these two steps, and a change to one needs the matching change in the other.
    const float dx = horseX[i] - p.x, dz = p.z - horseZ[i];
    return {horseTurnCos[i] * dx + horseTurnSin[i] * dz, p.y,
            horseTurnCos[i] * dz - horseTurnSin[i] * dx};
}

Vec3 fromHorseFrame(int i, Vec3 local) {
    const float dx = horseTurnCos[i] * local.x - horseTurnSin[i] * local.z;
    const float dz = horseTurnSin[i] * local.x + horseTurnCos[i] * local.z;
    return {horseX[i] - dx, local.y, horseZ[i] + dz};
}

float horsesDistance(Vec3 p, float best) {
    for (int i = 0; i < 4; ++i) {
        const Vec3 local = toHorseFrame(i, p);
        const float bound = sdBox(local - horseBoundCentre, horseBoundHalf);
        // If the box is farther than best, the minimum leaves best unchanged, so the bound never
        // leaks into the result.
        best = std::min(best, bound > best ? bound : horseDistance(local, horseShapes()[i]));
    }
    return best;
}

// The reins run from the charioteer's hands to each horse's bit.
float reinsDistance(Vec3 p) {
    float d = 1e9f;
    for (int i = 0; i < 4; ++i) {
        // The two horses at negative z are driven from the near hand, the other two from the far
        // hand.
        const Vec3 hand{reinHand.x, reinHand.y, horseZ[i] < 0 ? -reinHand.z : reinHand.z};
        d = std::min(d, sdCapsule(p, hand, fromHorseFrame(i, horseBit(horsePoses[i])), 0.012f));
    }
    return d;
}

float pedestalDistance(Vec3 p) {
    const Vec3 q = p - Vec3{pedestalCentreX, 0, 0};
    const float bodyHalfHeight = -pedestalBottom / 2;
    float d = sdBox(q - Vec3{0, -bodyHalfHeight, 0},
                    {pedestalHalfWidth, bodyHalfHeight, pedestalHalfDepth});
    // The sunk panel on the front that carries the lettering.
    const Vec3 panelCentre{0, (panelTop + panelBottom) / 2, -pedestalHalfDepth};
    // Taking the maximum with the negated box cuts the panel out of the block. The mouldings are
    // added afterwards, so the cut cannot bite into them.
    d = std::max(
        d, -sdBox(q - panelCentre, {panelHalfWidth, (panelTop - panelBottom) / 2, panelDepth}));
    d = std::min(d, sdRoundBox(q - Vec3{0, -0.07f, 0},
                               {pedestalHalfWidth + 0.1f, 0.07f, pedestalHalfDepth + 0.1f}, 0.02f));
    d = std::min(d,
                 sdRoundBox(q - Vec3{0, -0.17f, 0},
                            {pedestalHalfWidth + 0.05f, 0.03f, pedestalHalfDepth + 0.05f}, 0.015f));
    d = std::min(d,
                 sdRoundBox(q - Vec3{0, pedestalBottom + 0.1f, 0},
                            {pedestalHalfWidth + 0.13f, 0.1f, pedestalHalfDepth + 0.13f}, 0.02f));
    return d;
}

float groundDistance(Vec3 p) {
    return p.y - pedestalBottom;
}

// The starting value is huge, so the first box passes for any ordinary point, and d then only
// shrinks. Each box must contain its whole group: whatever sticks out would be skipped for some
// points and appear cut off. Moving a pose or a part may therefore mean enlarging its box.
float sculptureDistance(Vec3 p) {
    float d = 1e9f;
    if (boundDistance(p, {-3.0f, 0, -1.35f}, {-0.2f, 2.05f, 1.35f}) < d)
        d = horsesDistance(p, d);
    const float chariotBound = boundDistance(p, {-1.8f, 0, -0.95f}, {1.45f, 1.45f, 0.95f});
    if (chariotBound < d)
        d = std::min(d, chariotDistance(p));
    const float canopyBound = boundDistance(p, {-0.2f, 0.7f, -0.7f}, {1.45f, 3.5f, 0.7f});
    if (canopyBound < d)
        d = std::min(d, canopyDistance(p));
    const float figuresBound = boundDistance(p, {-0.25f, 0.75f, -0.5f}, {1.2f, 2.55f, 0.45f});
    if (figuresBound < d)
        d = std::min(d, figuresDistance(p));
    const float reinsBound = boundDistance(p, {-2.9f, 1.2f, -1.15f}, {-0.05f, 1.8f, 1.15f});
    if (reinsBound < d)
        d = std::min(d, reinsDistance(p));
    return d;
}

} // namespace

float sceneDistance(Vec3 p) {
    return std::min({sculptureDistance(p), pedestalDistance(p), groundDistance(p)});
}

Surface surfaceAt(Vec3 p) {
    const float sculpture = sculptureDistance(p);
    const float pedestal = pedestalDistance(p);
    const float ground = groundDistance(p);
    // Both comparisons are strict, so where a hoof meets the pedestal at equal distance the point
    // counts as marble.
    if (ground < sculpture && ground < pedestal)
        return Surface::Ground;
    return pedestal < sculpture ? Surface::Pedestal : Surface::Marble;
}

// The text may fill 3.6 by 0.57 and keeps its aspect. A mask of 800 x 100 becomes 3.6 wide and
// 0.45 high, with its top 0.06 below the panel's edge. A 400 x 100 mask is limited by height and
// becomes 2.28 by 0.57. Empty masks count as one pixel, which avoids dividing by zero. The front
// plane equals the back of the recess and has to follow panelDepth.
LetteringPanel letteringPanel(int maskWidth, int maskHeight) {
    const float maxWidth = 2 * panelHalfWidth - 0.5f, maxHeight = panelTop - panelBottom - 0.2f;
    const float aspect = float(std::max(maskWidth, 1)) / float(std::max(maskHeight, 1));
    const float width = std::min(maxWidth, maxHeight * aspect);
    const float height = width / aspect;
    const float centreY = panelTop - 0.06f - std::min(height, 0.5f) / 2;
    return {pedestalCentreX - width / 2, pedestalCentreX + width / 2, centreY + height / 2,
            centreY - height / 2, -pedestalHalfDepth + panelDepth};
}

} // namespace picturegen::scene
