// The yardstick for the play frame: a bare OpenGL program that draws 840 lit boxes (about the
// triangles of the play scene's main pass) in one instanced call into a 540 × 1170 window, with
// one directional light and an ambient term, as fast as it can. It prints the median and p99
// frame time in milliseconds over the frames after the first 60.
// Usage: grue_raw_boxes [frames]
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace {

// The window, the projection's aspect ratio and the viewport all take their size from these two,
// so the three stay in step when one changes.
constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr int kColumns = 20;
constexpr int kRows = 42;  // 20 × 42 = 840 boxes
// With no more frames than this, no sample is kept and main returns 1 without printing a result.
constexpr int kSkippedFrames = 60;

// iOffset holds a box's place in xyz and its running number in w, from which the colour comes: box
// 1 gets red 0.4 + 0.5 × 0.37 = 0.585. The 0.9 shrinks a box about its own centre and leaves a gap
// of 0.1 between neighbours. Boxes are only moved and scaled evenly, so the normals pass through
// unchanged. The locations 0, 1 and 2 must match the attribute pointers set in main.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iOffset;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vColour;
void main() {
    vNormal = aNormal;
    vColour = vec3(0.4 + 0.5 * fract(iOffset.w * 0.37), 0.7, 0.3 + 0.4 * fract(iOffset.w * 0.11));
    gl_Position = uViewProjection * vec4(aPosition * 0.9 + iOffset.xyz, 1.0);
}
)";
// A face turned away from the light keeps 0.35 of its colour, and one facing it squarely reaches
// 0.35 + 0.65 = 1. The normal is made unit length again because interpolation can shorten it.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vColour;
out vec4 fragColour;
void main() {
    vec3 l = normalize(vec3(0.4, 1.0, 0.3));
    fragColour = vec4(vColour * (0.35 + 0.65 * max(dot(normalize(vNormal), l), 0.0)), 1.0);
}
)";

// Returns a shader that compiled, or prints the driver's log and ends the program, so main
// attaches the results without testing them.
GLuint Compile(GLenum stage, const char* text) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "raw boxes: %s\n", log);
        std::exit(1);
    }
    return shader;
}

// A unit cube: 6 faces × 4 corners with their normals, 12 triangles.
void CubeMesh(std::vector<float>& vertices, std::vector<unsigned>& indices) {
    // Corners are not shared between faces, since each face needs its own flat normal. The two
    // other axes follow in cyclic order: for axis 1, u runs along z and v along x, so side 1 with
    // corner (-1, -1) gives the point (-0.5, 0.5, -0.5).
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            // Six floats make one vertex, so this is the number of vertices before the face. The
            // third face starts at 8, and its two triangles are 8, 9, 10 and 8, 10, 11.
            auto base = static_cast<unsigned>(vertices.size() / 6);
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 p = n * 0.5f + u * c.x + v * c.y;
                vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 here, which draws nothing and ends with exit code 1.
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "raw boxes: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both. The shaders' version 330 core needs the 3.3 core profile.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("raw boxes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "raw boxes: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for swaps that do not wait for the display's refresh, which would otherwise set the
    // frame time. It acts on the current context, so it comes after the context's creation.
    SDL_GL_SetSwapInterval(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);

    std::vector<float> vertices;
    std::vector<unsigned> indices;
    CubeMesh(vertices, indices);
    std::vector<float> offsets;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // One box in five stands a unit higher, which makes 4 in each row of 20 and 168 in
            // all. Low boxes have their centre at y -0.5, raised ones at 0.5; x runs from -10 to 9
            // and z from 0 to 41.
            float height = (row + column) % 5 == 0 ? 1.0f : 0.0f;
            offsets.insert(offsets.end(),
                           {static_cast<float>(column - kColumns / 2), height - 0.5f, static_cast<float>(row),
                            static_cast<float>(row * kColumns + column)});
        }
    }
    GLuint vao = 0, buffers[3];
    glGenVertexArrays(1, &vao);
    // A core profile draws only with a vertex array bound, and this one records the attribute
    // setup and the index buffer below, so it must be bound first.
    glBindVertexArray(vao);
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // An attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at the time of the call.
    // Both mesh attributes must therefore be set before buffers[1] is bound.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(offsets.size() * sizeof(float)), offsets.data(),
                 GL_STATIC_DRAW);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Advances the offset once per box instead of once per vertex, so all 24 vertices of a cube
    // share one place and number.
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(2);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);

    // Looking down the strip from behind and above, as the play camera does.
    glm::mat4 projection =
        glm::perspective(glm::radians(60.0f), float(kWidth) / float(kHeight), 0.3f, 100.0f);
    glm::mat4 view =
        glm::lookAt(glm::vec3(2.0f, 12.0f, -6.0f), glm::vec3(0.0f, 0.0f, 8.0f), glm::vec3(0, 1, 0));
    glm::mat4 viewProjection = projection * view;
    // glUniform writes to the program in use, so this has to come before the matrix is set.
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, kWidth, kHeight);

    std::vector<double> millis;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        // Takes events off the queue and drops them; closing the window does not end the run
        // early.
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr,
                                kColumns * kRows);
        SDL_GL_SwapWindow(window);
        auto now = std::chrono::steady_clock::now();
        // A sample runs from the end of one swap to the end of the next, so it covers event
        // polling, clear, draw and swap. The clock is still moved on in skipped frames, which
        // keeps the first sample to one frame.
        if (frame >= kSkippedFrames)
            millis.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    std::sort(millis.begin(), millis.end());
    if (millis.empty()) return 1;
    // Both figures are picked from the sorted samples by index, without interpolation. The default
    // 600 frames leave 540 samples: the median is index 270, and p99 is 0.99 × 539 = 533.61, cut
    // to 533.
    std::printf("median %.2f p99 %.2f\n", millis[millis.size() / 2],
                millis[static_cast<std::size_t>(0.99 * static_cast<double>(millis.size() - 1))]);
    return 0;
}
