/*
 * Builds a GL program from two shader bodies. The constructor puts the dialect's version line
 * before each body, compiles both stages, links them and keeps only the program, which the
 * destructor deletes. A stage or link that fails throws with the driver's log, after the GL
 * objects made so far are deleted. A GL context must be current for the object's whole life.
 */
#include "platform/render/gl/GlShader.h"

#include <stdexcept>
#include <vector>

namespace grue {
namespace {

GLuint Compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte stays zero, so a log of length 0 still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log.data());
}

}  // namespace

std::string GlShader::WithVersion(std::string_view body, GlslDialect dialect) {
    // GLSL accepts only white space and comments before the version directive, so the body comes
    // after it.
    std::string source = dialect == GlslDialect::Es300 ? "#version 300 es\n" : "#version 330 core\n";
    source += body;
    return source;
}

GlslDialect GlShader::CurrentDialect() {
    return epoxy_is_desktop_gl() ? GlslDialect::Desktop330 : GlslDialect::Es300;
}

GlShader::GlShader(std::string_view vertexBody, std::string_view fragmentBody, GlslDialect dialect) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, WithVersion(vertexBody, dialect));
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, WithVersion(fragmentBody, dialect));
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    glGetProgramInfoLog(program_, length, nullptr, log.data());
    // The destructor does not run when the constructor throws, so the program must go here.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader program does not link: ") + log.data());
}

GlShader::~GlShader() {
    glDeleteProgram(program_);
}

}  // namespace grue
