#pragma once

namespace wl::shaders {

// GLSL bodies without the version line (GlProgram adds it). Kept to what GLSL ES 3.00 accepts:
// explicit attribute locations, in/out, texture(), a precision statement in fragment shaders.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kHiddenVertex;
extern const char* const kHiddenFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace wl::shaders
