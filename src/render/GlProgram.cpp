/*
 * Turns a pair of GLSL sources into an OpenGL program on first use() and remembers where its
 * uniforms are. use() triggers build(), which compiles both stages through compile(), links them
 * and sets id_ on success alone. A zero id_ therefore means "not usable", and use() reports it as
 * false. Calls need a current GL context, and use() must come before uniform().
 */
#include "render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace wl {

namespace {

// The shaders are written for both: OpenGL 3.3 on the desktop, OpenGL ES 3.0 (WebGL 2) in a
// browser.
#ifdef __EMSCRIPTEN__
constexpr const char* kVersionLine = "#version 300 es\n";
#else
constexpr const char* kVersionLine = "#version 330 core\n";
#endif

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing NUL and is 0 when there is no log. At least one
    // zeroed byte keeps text.data() a valid, empty C string.
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string out(text.data());
    // One log line: the driver's message may span several.
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

GLuint compile(GLenum stage, const std::string& defines, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line ahead of other code, so the defines go second.
    const char* parts[] = {kVersionLine, defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                     std::string defines)
    : name_(std::move(name)),
      vertexSource_(vertexSource),
      fragmentSource_(fragmentSource),
      defines_(std::move(defines)) {}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::use(Log& log) {
    if (!tried_) {
        // Set before building, so a program that fails is not compiled and logged again each
        // frame.
        tried_ = true;
        build(log);
    }
    if (!id_) return false;
    glUseProgram(id_);
    return true;
}

GLint GlProgram::uniform(const char* name) {
    for (const auto& [known, location] : uniforms_)
        if (known == name) return location;
    const GLint location = id_ ? glGetUniformLocation(id_, name) : -1;
    // A location of -1 is stored too; OpenGL silently ignores uniform writes to it. A lookup
    // before the program is built would keep -1 for good.
    uniforms_.emplace_back(name, location);
    return location;
}

bool GlProgram::build(Log& log) {
    std::string error;
    const GLuint vertex = compile(GL_VERTEX_SHADER, defines_, vertexSource_, error);
    const GLuint fragment =
        vertex ? compile(GL_FRAGMENT_SHADER, defines_, fragmentSource_, error) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        log.error("renderer: " + name_ + " " + error);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program no longer needs the shader objects; while attached they are only marked
    // for deletion and go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log.error("renderer: " + name_ + " program does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

}  // namespace wl
