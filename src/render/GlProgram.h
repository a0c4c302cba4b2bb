#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wl {

class Log;

// A shader program, compiled and linked the first time it is used: a frame that never needs it
// (no particles on screen, the other water variant) never pays for it, which matters most on a
// software renderer. Sources are written in the subset of GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 both accept; the version line is added here, so a phone build changes only it.
class GlProgram {
public:
    // DEFINES: lines placed after the version line ("#define TWO_LAYERS\n").
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
              std::string defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Builds the program on the first call (on failure logs one error line naming it, once)
    // and makes it current; false when it does not build.
    bool use(Log& log);
    // The location of a uniform, looked up once. NAME must outlive the program (a literal).
    GLint uniform(const char* name);

private:
    bool build(Log& log);

    std::string name_;
    const char* vertexSource_;
    const char* fragmentSource_;
    std::string defines_;
    GLuint id_ = 0;
    bool tried_ = false;
    std::vector<std::pair<std::string_view, GLint>> uniforms_;
};

}  // namespace wl
