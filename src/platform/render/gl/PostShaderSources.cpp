#include "platform/render/gl/PostShaderSources.h"

namespace grue::PostShaderSources {
namespace {

// Two triangles making the screen's rectangle, corner by corner in strip order: the software
// rasteriser copies a rectangle row by row (see GlPictureCopy).
constexpr const char* kVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture as it stands: nothing but the lookup, so the rasteriser's copy path takes it.
constexpr const char* kCopyFragment = R"(
precision highp float;
uniform sampler2D uSource;
in vec2 vUv;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = texture(uSource, vUv);
}
)";

// Shards around the point of impact: sectors of jittered angle, cut into rings of jittered
// width; each shard shifts and shades the picture behind it a little, and the cracks between
// them catch the light.
constexpr const char* kBrokenGlassBody = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uCentre;
uniform float uAspect;
uniform vec4 uCrackColour;
uniform float uDistortion;
in vec2 vUv;
layout(location = 0) out vec4 fragColour;
float Hash(float n) {
    return fract(sin(n * 12.9898) * 43758.5453);
}
void main() {
    const float kSectors = 13.0;
    const float kTau = 6.2831853;
    vec2 p = (vUv - uCentre) * vec2(uAspect, 1.0);
    float r = length(p);
    float s = (atan(p.y, p.x) / kTau + 0.5) * kSectors;
    float sector = floor(s);
    float ringWidth = 0.1 + 0.08 * Hash(sector + 1.0);
    float ringPosition = r / ringWidth + Hash(sector + 7.0);
    float shard = sector * 31.0 + floor(ringPosition);
    float fs = fract(s);
    float fr = fract(ringPosition);
    float crack = min(min(fs, 1.0 - fs) * kTau / kSectors * r, min(fr, 1.0 - fr) * ringWidth);
    float line = 1.0 - smoothstep(0.0, 0.002 + 0.006 * exp(-r * 5.0), crack);
    vec2 shift = (vec2(Hash(shard), Hash(shard + 3.1)) - 0.5) * uDistortion * min(r * 4.0, 1.0);
    vec3 c = texture(uSource, clamp(vUv + shift, 0.0, 1.0)).rgb;
    c *= 0.9 + 0.2 * Hash(shard + 9.0);
    fragColour = vec4(mix(c, uCrackColour.rgb, line * uCrackColour.a), 1.0);
}
)";

}  // namespace

std::string FullScreenVertex() {
    return kVertex;
}

std::string CopyFragment() {
    return kCopyFragment;
}

std::string BrokenGlassFragment() {
    return kBrokenGlassBody;
}

}  // namespace grue::PostShaderSources
