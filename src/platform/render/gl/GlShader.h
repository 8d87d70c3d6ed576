#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace grue {

// Which GLSL the context speaks. Shader bodies are written once, in the common subset of GLSL
// 3.30 core and GLSL ES 3.00 (explicit precision, explicit locations, no geometry stages), and get
// only their #version line from here, so a mobile port keeps them.
enum class GlslDialect { Desktop330, Es300 };

// A linked vertex + fragment program.
class GlShader {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlShader(std::string_view vertexBody, std::string_view fragmentBody, GlslDialect dialect);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    static std::string WithVersion(std::string_view body, GlslDialect dialect);
    // The dialect of the context current on this thread.
    static GlslDialect CurrentDialect();

    GLuint program() const { return program_; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace grue
