#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// A linked OpenGL shader program.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false with the driver's message in `error`.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string* error);
    void Use() const { glUseProgram(program_); }
    // The location of a uniform (-1 when the program has none of that name). A driver call:
    // look locations up once after building, not per draw.
    GLint Uniform(const char* name) const;
    GLuint id() const { return program_; }

  private:
    GLuint program_ = 0;
};

}  // namespace engine
