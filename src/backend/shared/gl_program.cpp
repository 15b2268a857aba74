/*
 * Builds a shader program on first need and keeps either the linked program or the reason it
 * failed. Ready compiles both shaders and links them through Build; Use calls Ready and then makes
 * the program current. A GL context must be current from the first Ready to the destructor.
 */
#include "backend/shared/gl_program.hpp"

#include <string>
#include <vector>

namespace engine {
namespace {

// The buffer has at least one zeroed char, so the string ends properly even when GL reports an
// empty log and writes nothing.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(length > 1 ? length : 1);
    if (program)
        glGetProgramInfoLog(object, GLsizei(text.size()), nullptr, text.data());
    else
        glGetShaderInfoLog(object, GLsizei(text.size()), nullptr, text.data());
    return std::string(text.data());
}

// The shaders are written for OpenGL 3.3 core; WebGL2 (OpenGL ES 3.0) reads the same text
// under its own version line, with a default precision.
std::string ForThisGl(const char* source) {
    std::string text = source;
#ifdef __EMSCRIPTEN__
    const std::string desktop = "#version 330 core";
    // Only a version line at the very start is swapped; any other text passes through unchanged.
    if (text.rfind(desktop, 0) == 0)
        text.replace(0, desktop.size(), "#version 300 es\nprecision highp float;");
#endif
    return text;
}

// Returns 0 on failure, with the compiler's log in `error` and the shader object already deleted.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    std::string text = ForThisGl(source);
    const char* lines = text.c_str();
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    if (error) *error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

// Compiles and links into `*program`; the reason (never empty) when that fails.
std::string Build(const char* name, const char* vertexSource, const char* fragmentSource,
                  GLuint* program) {
    std::string why;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, &why);
    // The fragment shader is compiled only if the vertex shader was, so `why` describes the first
    // failure.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, &why) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return std::string(name) + " shader: " + (why.empty() ? "does not compile" : why);
    }
    GLuint linked = glCreateProgram();
    glAttachShader(linked, vs);
    glAttachShader(linked, fs);
    glLinkProgram(linked);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(linked, true);
        glDeleteProgram(linked);
        return std::string(name) + " program: " + (log.empty() ? "does not link" : log);
    }
    *program = linked;
    return {};
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Ready(std::string* error) {
    if (program_) return true;
    // A failed build leaves its reason in `failure_`, which stops later calls from compiling again
    // and is handed to each of them. Success leaves it empty, so the return value is what tells
    // the outcome.
    if (failure_.empty()) failure_ = Build(name_, vertexSource_, fragmentSource_, &program_);
    if (error) *error = failure_;
    return program_ != 0;
}

bool GlProgram::Use(std::string* error) {
    if (!Ready(error)) return false;
    glUseProgram(program_);
    return true;
}

// Does not build the program, so Ready or Use must come first. GL ignores values set at location
// -1, which also stands for a name the linked program does not use.
GLint GlProgram::Uniform(const char* name) const {
    return program_ ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace engine
