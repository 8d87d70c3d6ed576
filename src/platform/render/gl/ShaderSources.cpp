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

// The uniforms of the lights and the lighting sum. Voxel faces are flat and the lights are far
// (directional) or broad (point), so the vertices light the plain models and the pixels only
// interpolate; a dissolving model lights its pixels, since an inner face seen through a hole
// turns its normal to the viewer. The shadowed light's share is kept apart, for the pixel's
// shadow lookup to scale.
constexpr const char* kLighting = R"(
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalDirection[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColour[DIRECTIONAL_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColour[POINT_LIGHTS];
#endif
#if GRADE
uniform mat4 uGrade;
uniform vec3 uVignette;  // strength, then one over the picture's width and height
// The scene's colour grading as one affine colour matrix; the vignette darkens by the distance
// from the picture's centre (in [-0.5, 0.5] a side).
vec3 Graded(vec3 c) {
    return (uGrade * vec4(c, 1.0)).rgb;
}
float Vignette(vec2 fromCentre) {
    return 1.0 - uVignette.x * min(dot(fromCentre, fromCentre), 0.5) * 2.0;
}
#endif
struct Lit {
    vec3 diffuse;         // what reaches the surface whatever the shadow
    vec3 shadedDiffuse;   // the shadow caster's part
    vec3 specular;
    vec3 shadedSpecular;
};
Lit Lighting(vec3 n, vec3 worldPosition, vec4 specular) {
    Lit lit = Lit(mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5), vec3(0.0), vec3(0.0), vec3(0.0));
    vec3 v = normalize(uCameraPosition - worldPosition);
    float shininess = exp2(1.0 + specular.w * 9.0);
#if DIRECTIONAL_LIGHTS > 0
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        vec3 l = -uDirectionalDirection[i];
        float lambert = max(dot(n, l), 0.0);
        vec3 light = uDirectionalColour[i];
        vec3 diffuse = light * lambert;
        vec3 shine = specular.rgb * specular.w * light * (pow(max(dot(n, normalize(l + v)), 0.0), shininess) * lambert);
#if SHADOWS
        if (i == 0) {
            lit.shadedDiffuse = diffuse;
            lit.shadedSpecular = shine;
            continue;
        }
#endif
        lit.diffuse += diffuse;
        lit.specular += shine;
    }
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i].xyz - worldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance * distance / (uPointPosition[i].w * uPointPosition[i].w), 0.0, 1.0);
        vec3 l = toLight / max(distance, 1e-4);
        lit.diffuse += uPointColour[i] * (fade * fade * max(dot(n, l), 0.0));
    }
#endif
    return lit;
}
)";

// Plain models (no texture, no dissolve) finish their colour at the vertices: albedo, light and
// grading are all affine there, and the pixels only add the shadowed share. Textured and
// dissolving models do it per pixel.
constexpr const char* kLitVertexMain = R"(
#define PIXEL_COLOUR (TEXTURED || DISSOLVE)
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec4 vColour;
#if SHADOWS
out vec3 vShadowPosition;
#endif
#if PIXEL_COLOUR
flat out vec3 vEmission;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if DISSOLVE
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vSpecular;
out vec3 vLocalPosition;
flat out vec4 vEdge;
#elif TEXTURED
out vec3 vDiffuse;
out vec3 vSpecularLight;
#if SHADOWS
out vec3 vShadedDiffuse;
out vec3 vShadedSpecular;
#endif
#elif SHADOWS
out vec3 vShaded;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of a rotation times a scale, without a matrix inverse per vertex:
    // dividing by each axis's squared length undoes the scale twice over.
    mat3 axes = mat3(model);
    vec3 normal = axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
    vec4 albedo = aColour * iColour;
    gl_Position = uViewProjection * world;
#if SHADOWS
    vShadowPosition = (uShadowMatrix * world).xyz;
#endif
#if PIXEL_COLOUR
    vColour = albedo;
    vEmission = iEmission.rgb;
#endif
#if TEXTURED
    vUv = aUv;
#endif
#if DISSOLVE
    vWorldPosition = world.xyz;
    vNormal = normal;
    vSpecular = iSpecular;
    vLocalPosition = aPosition;
    vEdge = vec4(iEdge.rgb, iEmission.w);
#else
    Lit lit = Lighting(normalize(normal), world.xyz, iSpecular);
#if TEXTURED
    vDiffuse = lit.diffuse;
    vSpecularLight = lit.specular;
#if SHADOWS
    vShadedDiffuse = lit.shadedDiffuse;
    vShadedSpecular = lit.shadedSpecular;
#endif
#else
    vec3 base = albedo.rgb * lit.diffuse + lit.specular + iEmission.rgb;
    vec3 shaded = albedo.rgb * lit.shadedDiffuse + lit.shadedSpecular;
#if GRADE
    float vignette = Vignette(gl_Position.xy / max(gl_Position.w, 1e-3) * 0.5);
    base = Graded(base) * vignette;
    shaded = mat3(uGrade) * shaded * vignette;
#endif
    vColour = vec4(base, albedo.a);
#if SHADOWS
    vShaded = shaded;
#endif
#endif
#endif
}
)";

constexpr const char* kLitFragmentInputs = R"(
#define PIXEL_COLOUR (TEXTURED || DISSOLVE)
precision highp float;
precision highp sampler2DShadow;
in vec4 vColour;
#if SHADOWS
in vec3 vShadowPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
#endif
#if PIXEL_COLOUR
flat in vec3 vEmission;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uMainTexture;
#endif
#if DISSOLVE
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vSpecular;
in vec3 vLocalPosition;
flat in vec4 vEdge;
#elif TEXTURED
in vec3 vDiffuse;
in vec3 vSpecularLight;
#if SHADOWS
in vec3 vShadedDiffuse;
in vec3 vShadedSpecular;
#endif
#elif SHADOWS
in vec3 vShaded;
#endif
layout(location = 0) out vec4 fragColour;
)";

// One lookup a pixel, each a depth compare the hardware filters across four texels. The four
// pixels of each 2 x 2 block look a texel and a half apart, so a block averages what four
// lookups a pixel would give: the voxel shadows' edges blur over about three texels instead of
// falling in steps, at a quarter of the cost. Beside the map and past its far side is lit: the
// map's border holds the far depth, which every lookup passes (contexts without border colours
// test the coordinates instead), and a step lights what lies beyond; the software renderer runs
// every branch for every pixel, so this costs less than testing each coordinate.
constexpr const char* kLitFragmentMain = R"(
#if SHADOWS
float Shadow() {
    vec3 p = vShadowPosition;
#ifdef GL_ES
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
#endif
    // A quarter or three quarters, by the pixel's column and row: -0.75 or 0.75 texels.
    vec2 corner = (fract(gl_FragCoord.xy * 0.5) * 3.0 - 1.5) * uShadowTexel;
    float lit = max(texture(uShadowMap, vec3(p.xy + corner, p.z)), step(1.0, p.z));
    return mix(1.0, lit, uShadowStrength);
}
#endif
void main() {
#if !PIXEL_COLOUR
#if SHADOWS
    fragColour = vec4(vColour.rgb + vShaded * Shadow(), vColour.a);
#else
    fragColour = vColour;
#endif
#else
#if DISSOLVE
    float dissolve = vEdge.w;
    float noise = DissolveNoise(vLocalPosition);
    if (noise < dissolve) discard;
    float edge = dissolve > 0.0 ? 1.0 - smoothstep(dissolve, dissolve + 0.07, noise) : 0.0;
#endif
#if TEXTURED
    vec4 albedo = vColour * texture(uMainTexture, vUv);
#else
    vec4 albedo = vColour;
#endif
#if DISSOLVE
    vec3 n = normalize(vNormal);
    // An inner face seen through a hole is lit as the side facing the viewer.
    if (!gl_FrontFacing) n = -n;
    Lit lit = Lighting(n, vWorldPosition, vSpecular);
#else
    Lit lit = Lit(vDiffuse, vec3(0.0), vSpecularLight, vec3(0.0));
#if SHADOWS
    lit.shadedDiffuse = vShadedDiffuse;
    lit.shadedSpecular = vShadedSpecular;
#endif
#endif
#if SHADOWS
    float shadow = Shadow();
    vec3 colour = albedo.rgb * (lit.diffuse + lit.shadedDiffuse * shadow) + lit.specular +
                  lit.shadedSpecular * shadow + vEmission;
#else
    vec3 colour = albedo.rgb * lit.diffuse + lit.specular + vEmission;
#endif
#if DISSOLVE
    colour = mix(colour, vEdge.rgb * 1.8, edge);
#endif
#if GRADE
    // Affine in the colour, so grading each model before blending equals grading the blend.
    colour = Graded(colour) * Vignette(gl_FragCoord.xy * uVignette.yz - 0.5);
#endif
    fragColour = vec4(colour, albedo.a);
#endif
}
)";

constexpr const char* kShadowVertexMain = R"(
uniform mat4 uViewProjection;
#if DISSOLVE
out vec3 vLocalPosition;
flat out float vDissolve;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
#if DISSOLVE
    vLocalPosition = aPosition;
    vDissolve = iEmission.w;
#endif
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

constexpr const char* kShadowFragmentInputs = R"(
precision highp float;
#if DISSOLVE
in vec3 vLocalPosition;
flat in float vDissolve;
#endif
)";

constexpr const char* kShadowFragmentMain = R"(
void main() {
#if DISSOLVE
    if (DissolveNoise(vLocalPosition) < vDissolve) discard;
#endif
}
)";

// A blob shadow: the unit square laid on the ground, dark in the middle and fading to nothing at
// its rim; its instance colour's alpha is the darkening.
constexpr const char* kBlobVertexMain = R"(
uniform mat4 uViewProjection;
out vec2 vFromCentre;
flat out float vStrength;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vFromCentre = aPosition.xz * 2.0;
    vStrength = iColour.a;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

constexpr const char* kBlobFragment = R"(
precision highp float;
in vec2 vFromCentre;
flat in float vStrength;
layout(location = 0) out vec4 fragColour;
void main() {
    float fade = 1.0 - smoothstep(0.3, 1.0, length(vFromCentre));
    fragColour = vec4(0.0, 0.0, 0.0, vStrength * fade);
}
)";

std::string Defines(const LitFeatures& f) {
    return "#define DIRECTIONAL_LIGHTS " + std::to_string(f.directionalLights) + "\n#define POINT_LIGHTS " +
           std::to_string(f.pointLights) + "\n#define SHADOWS " + (f.shadows ? "1" : "0") +
           "\n#define DISSOLVE " + (f.dissolve ? "1" : "0") + "\n#define TEXTURED " +
           (f.textured ? "1" : "0") + "\n#define GRADE " + (f.grade ? "1" : "0") + "\n";
}

std::string DissolveDefine(bool dissolve) {
    return std::string("#define DISSOLVE ") + (dissolve ? "1\n" : "0\n");
}

}  // namespace

std::string LitVertex(const LitFeatures& f) {
    return Defines(f) + kInstanceInputs + kLighting + kLitVertexMain;
}

std::string LitFragment(const LitFeatures& f) {
    // The pixels need the lights' uniforms only where they light themselves; the struct always.
    return Defines(f) + kLitFragmentInputs + kLighting + (f.dissolve ? kDissolveNoise : "") +
           kLitFragmentMain;
}

std::string ShadowVertex(bool dissolve) {
    return DissolveDefine(dissolve) + kInstanceInputs + kShadowVertexMain;
}

std::string ShadowFragment(bool dissolve) {
    return DissolveDefine(dissolve) + kShadowFragmentInputs + (dissolve ? kDissolveNoise : "") +
           kShadowFragmentMain;
}

std::string BlobVertex() {
    return std::string(kInstanceInputs) + kBlobVertexMain;
}

std::string BlobFragment() {
    return kBlobFragment;
}

}  // namespace grue::ShaderSources
