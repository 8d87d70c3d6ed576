#include "platform/render/gl/ShaderSources.h"

namespace grue::ShaderSources {
namespace {

constexpr const char* kInstanceInputs = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColour;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iSpecular;
layout(location = 11) in vec4 iEdge;
)";

// Value noise in [0, 1) built without sine, so it is the same on every GPU. The dissolve
// discards the fragments whose noise lies below the dissolve amount: 0 keeps all, 1 none.
constexpr const char* kDissolveNoise = R"(
float Hash(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}
float ValueNoise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(Hash(i), Hash(i + vec3(1.0, 0.0, 0.0)), f.x);
    float b = mix(Hash(i + vec3(0.0, 1.0, 0.0)), Hash(i + vec3(1.0, 1.0, 0.0)), f.x);
    float c = mix(Hash(i + vec3(0.0, 0.0, 1.0)), Hash(i + vec3(1.0, 0.0, 1.0)), f.x);
    float d = mix(Hash(i + vec3(0.0, 1.0, 1.0)), Hash(i + vec3(1.0, 1.0, 1.0)), f.x);
    return mix(mix(a, b, f.y), mix(c, d, f.y), f.z);
}
float DissolveNoise(vec3 p) {
    return ValueNoise(p * 7.0) * 0.75 + ValueNoise(p * 21.0) * 0.25;
}
)";

constexpr const char* kLitVertexMain = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorldPosition;
out vec3 vLocalPosition;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
out vec3 vShadowPosition;
flat out vec4 vEmission;
flat out vec4 vSpecular;
flat out vec3 vEdge;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vLocalPosition = aPosition;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColour = aColour * iColour;
    vUv = aUv;
    vShadowPosition = (uShadowMatrix * world).xyz;
    vEmission = iEmission;
    vSpecular = iSpecular;
    vEdge = iEdge.rgb;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragmentInputs = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorldPosition;
in vec3 vLocalPosition;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
in vec3 vShadowPosition;
flat in vec4 vEmission;
flat in vec4 vSpecular;
flat in vec3 vEdge;
uniform sampler2D uMainTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColour[2];
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec3 uPointColour[4];
layout(location = 0) out vec4 fragColour;
)";

// Four depth-compare taps, each filtered by the hardware: soft enough edges for voxel shadows.
constexpr const char* kLitFragmentMain = R"(
float Shadow() {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vShadowPosition;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
    return mix(1.0, lit * 0.25, uShadowStrength);
}
void main() {
    float dissolve = vEmission.w;
    float edge = 0.0;
    if (dissolve > 0.0) {
        float noise = DissolveNoise(vLocalPosition);
        if (noise < dissolve) discard;
        edge = 1.0 - smoothstep(dissolve, dissolve + 0.07, noise);
    }
    vec4 albedo = vColour * texture(uMainTexture, vUv);
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    float shininess = exp2(1.0 + vSpecular.w * 9.0);
    vec3 diffuse = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < uDirectionalCount; ++i) {
        vec3 l = -uDirectionalDirection[i];
        float lambert = max(dot(n, l), 0.0);
        if (lambert <= 0.0) continue;
        vec3 light = uDirectionalColour[i] * (i == 0 ? Shadow() : 1.0);
        diffuse += light * lambert;
        specular += light * pow(max(dot(n, normalize(l + v)), 0.0), shininess) * lambert;
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosition[i].xyz - vWorldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - pow(distance / uPointPosition[i].w, 2.0), 0.0, 1.0);
        vec3 l = toLight / max(distance, 1e-4);
        float lambert = max(dot(n, l), 0.0);
        vec3 light = uPointColour[i] * fade * fade;
        diffuse += light * lambert;
        specular += light * pow(max(dot(n, normalize(l + v)), 0.0), shininess) * lambert;
    }
    vec3 colour = albedo.rgb * diffuse + vSpecular.rgb * specular * vSpecular.w + vEmission.rgb;
    colour = mix(colour, vEdge * 1.8, edge);
    fragColour = vec4(colour, albedo.a);
}
)";

constexpr const char* kShadowVertexMain = R"(
uniform mat4 uViewProjection;
out vec3 vLocalPosition;
flat out float vDissolve;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vLocalPosition = aPosition;
    vDissolve = iEmission.w;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

constexpr const char* kShadowFragmentInputs = R"(
precision highp float;
in vec3 vLocalPosition;
flat in float vDissolve;
)";

constexpr const char* kShadowFragmentMain = R"(
void main() {
    if (vDissolve > 0.0 && DissolveNoise(vLocalPosition) < vDissolve) discard;
}
)";

}  // namespace

std::string LitVertex() { return std::string(kInstanceInputs) + kLitVertexMain; }
std::string LitFragment() { return std::string(kLitFragmentInputs) + kDissolveNoise + kLitFragmentMain; }
std::string ShadowVertex() { return std::string(kInstanceInputs) + kShadowVertexMain; }
std::string ShadowFragment() { return std::string(kShadowFragmentInputs) + kDissolveNoise + kShadowFragmentMain; }

}  // namespace grue::ShaderSources
