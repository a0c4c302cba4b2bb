#include "render/UiQuad.h"

namespace wl {

namespace {

// The texture coordinate at P along one axis, exact at the quad's own edges.
float coordinateAt(float p, float low, float high, float uvLow, float uvHigh) {
    if (p == low) return uvLow;
    if (p == high) return uvHigh;
    return uvLow + (uvHigh - uvLow) * (p - low) / (high - low);
}

}  // namespace

UiQuad UiQuad::cut(glm::vec2 newLow, glm::vec2 newHigh) const {
    UiQuad part = *this;
    part.low = newLow;
    part.high = newHigh;
    for (int axis = 0; axis < 2; ++axis) {
        part.uvLow[axis] =
            coordinateAt(newLow[axis], low[axis], high[axis], uvLow[axis], uvHigh[axis]);
        part.uvHigh[axis] =
            coordinateAt(newHigh[axis], low[axis], high[axis], uvLow[axis], uvHigh[axis]);
    }
    return part;
}

}  // namespace wl
