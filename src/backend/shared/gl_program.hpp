#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// An OpenGL shader program, compiled and linked when first used: a driver's compiler is slow
// (a software one more so), and a frame that draws nothing with a program need not wait for it.
class GlProgram {
  public:
    // The sources must outlive the program; `name` says which program failed.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource)
        : name_(name), vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Builds the program on the first call. False when it cannot be built, then and on every
    // later call, with the program's name and the driver's message in `error`.
    bool Ready(std::string* error);
    // Ready and made current.
    bool Use(std::string* error);
    // The location of a uniform (-1 when the program has none of that name, or is not built).
    // A driver call: look locations up once after building, not per draw.
    GLint Uniform(const char* name) const;
    GLuint id() const { return program_; }

  private:
    const char* name_;
    const char* vertexSource_;
    const char* fragmentSource_;
    GLuint program_ = 0;
    std::string failure_;  // why it could not be built; empty until then
};

}  // namespace engine
