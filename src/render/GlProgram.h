#pragma once

#include <epoxy/gl.h>

#include <string>

namespace wl {

class Log;

// A linked shader program. Sources are written in the subset of GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 both accept; the version line is added here, so a phone build changes only it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs one error line naming the program and returns false.
    bool build(Log& log, const std::string& name, const char* vertexSource,
               const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    bool valid() const { return id_ != 0; }

private:
    GLuint id_ = 0;
};

}  // namespace wl
