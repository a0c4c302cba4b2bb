#include "render/Shaders.h"

namespace wl::shaders {

// The region above the horizon, drawn first; the world is drawn over it. The height runs from the
// horizon (0) up to where the zenith colour is reached (1).
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in float aHeight;
out float vHeight;
void main() {
    vHeight = aHeight;
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in float vHeight;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 outColor;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(vHeight, 0.0, 1.0));
    outColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

// Where opaque UI will cover the world, in screen pixels: only the depth is written, nearer than
// anything of the world can be, so what the world draws there fails the depth test before it
// is shaded.
const char* const kHiddenVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, -1.0, 1.0);
}
)";

const char* const kHiddenFragment = R"(
precision mediump float;
out vec4 outColor;
void main() {
    outColor = vec4(0.0);
}
)";

// Every shape of the frame in one draw, already in world space, each corner with its paint.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vNormal;
out vec4 vPaint;
out float vDistance;
void main() {
    vNormal = aNormal;
    vPaint = aColor;
    vDistance = length(aPosition - uEye);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec4 vPaint;
in float vDistance;
uniform vec3 uLight;
uniform vec3 uFogColor;
uniform float uFogDistance;
uniform float uTint;
out vec4 outColor;
void main() {
    float diffuse = abs(dot(normalize(vNormal), uLight));
    vec3 lit = vPaint.rgb * (0.42 + 0.58 * diffuse);
    float fog = clamp(vDistance / uFogDistance, 0.0, 1.0);
    outColor = vec4(mix(lit, uFogColor, fog * fog) * uTint, vPaint.a);
}
)";

const char* const kWaterVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTiling;
uniform vec2 uOffset;
out vec2 vUv;
out vec2 vPhase;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = world.xz * (uTiling / 10.0);
    // The computed ripples' two wave phases: linear in the surface, so exact per vertex.
    vec2 p = vUv + uOffset;
    vPhase = vec2(3.0 * p.x + 2.0 * p.y, 7.0 * p.x - 5.0 * p.y);
    vDistance = length(world.xyz - uEye);
    gl_Position = uViewProjection * world;
}
)";

// TWO_LAYERS adds a second, slower and larger ripple layer. It is a variant rather than a
// uniform so that the single layer costs one texture read a pixel, not two. COMPUTED_RIPPLES
// reads no texture: two crossing smoothed triangle waves at the texture's main frequencies,
// each fading out where it repeats faster than every few pixels (the texture's mipmaps do the
// same), so distant water neither shimmers nor shows a pattern.
const char* const kWaterFragment = R"(
precision highp float;
in vec2 vUv;
in vec2 vPhase;
in float vDistance;
uniform sampler2D uRipples;
uniform vec2 uOffset;
uniform vec4 uColor;
uniform vec4 uHighlight;
uniform vec3 uFogColor;
uniform float uFogDistance;
uniform float uTint;
out vec4 outColor;
void main() {
#ifdef COMPUTED_RIPPLES
    // Smoothed triangle waves, each faded out by how much of the surface a pixel spans, before
    // it would repeat faster than every few pixels.
    vec2 t = abs(fract(vPhase) - 0.5) * 2.0;
    vec2 wave = t * t * (3.0 - 2.0 * t) * 2.0 - 1.0;
    vec2 footprint = fwidth(vUv);
    vec2 fade = clamp(1.0 - vec2(14.0, 34.0) * max(footprint.x, footprint.y), 0.0, 1.0);
    float ripple = 0.5 + 0.42 * dot(vec2(0.55, 0.35), wave * fade);
#else
    float ripple = texture(uRipples, vUv + uOffset).r;
#endif
#ifdef TWO_LAYERS
    ripple = 0.5 * (ripple + texture(uRipples, vUv * 0.37 - uOffset.yx).r);
#endif
    vec3 water = mix(uColor.rgb, uHighlight.rgb, ripple * ripple);
    float fog = clamp(vDistance / uFogDistance, 0.0, 1.0);
    outColor = vec4(mix(water, uFogColor, fog * fog) * uTint, 1.0);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform float uTint;
out vec4 outColor;
void main() {
    float r = min(length(vUv * 2.0 - 1.0), 1.0);
    outColor = vec4(vColor.rgb * uTint, vColor.a * (1.0 - r) * (1.0 - r));
}
)";

// UI in screen pixels, origin lower-left. GLYPHS: the texture holds coverage in its red channel
// (the font's atlas); FLAT: no texture, the colour alone (a plain image, or the solid part of a
// white sprite, where the texture would read plain white).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
#if defined(FLAT)
    outColor = vColor;
#elif defined(GLYPHS)
    outColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    outColor = vColor * texture(uTexture, vUv);
#endif
}
)";

}  // namespace wl::shaders
