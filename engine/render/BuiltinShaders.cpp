/*
 * Holds the GLSL sources of the engine's built-in shaders and assembles them into Shader objects
 * with their default properties and render state. Create is the entry point: it has AddLit build
 * the lit family once for each shadow variant, then adds the unlit, shadow pass, error and UI
 * shaders. Make joins the pieces, with the defines in front of both stages so that vertex outputs
 * and fragment inputs agree. Sources, uniform names and defaults depend on each other, so a
 * renamed uniform has to change in all three.
 */
#include "engine/render/BuiltinShaders.h"

#include <string>

#include "engine/render/DefaultTextures.h"

namespace Engine {
namespace {

// ---------------------------------------------------------------------------------------------
// GLSL shared by the mesh shaders. Written for both GLSL ES 3.00 and desktop GLSL 3.30.
// ---------------------------------------------------------------------------------------------

constexpr const char* VERTEX_INPUTS = R"(
layout(location = 0) in vec3 _Position;
layout(location = 1) in vec3 _Normal;
layout(location = 2) in vec2 _UV;
layout(location = 3) in vec4 _VertexColor;
uniform mat4 _ObjectToWorld;
uniform mat3 _NormalMatrix;
uniform mat4 _MatrixVP;
)";

constexpr const char* SURFACE_VERTEX = R"(
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
// Divides the first texture coordinate (0 makes it 0): liquid icing stretches its texture over
// the travelled part of the path without re-uploading its coordinates.
uniform float _FlowLength;

#if defined(SHADOWS_DEPTH) || defined(SHADOWS_MASK)
uniform mat4 _ShadowMatrix;
// Where the surface falls on the shadow map, biased. Worked out per vertex: per pixel it was
// a large part of a software renderer's frame, for a difference of a few edge pixels.
out vec4 vShadowPos;
#endif
#ifdef SHADOWS_DEPTH
uniform vec4 _LightDirection;
uniform sampler2DShadow _ShadowTex;
uniform float _ShadowBias;

vec4 ShadowPosition(vec3 worldPos, vec3 n) {
    // World units per shadow texel and depth per world unit, read off the light's matrix.
    float texelWorld = 1.0 / (length(vec3(_ShadowMatrix[0][0], _ShadowMatrix[1][0],
                                          _ShadowMatrix[2][0])) * float(textureSize(_ShadowTex, 0).x));
    float depthPerWorld = length(vec3(_ShadowMatrix[0][2], _ShadowMatrix[1][2],
                                      _ShadowMatrix[2][2]));
    float cosine = clamp(dot(n, normalize(_LightDirection.xyz)), 0.0, 1.0);
    // Normal offset: look the receiver up a little off its surface, more where the light
    // grazes, so a curved face does not compare against its own texels.
    vec4 c = _ShadowMatrix * vec4(worldPos + n * texelWorld * (0.5 + 1.5 * (1.0 - cosine)), 1.0);
    // Slope-scaled bias: a face tilted from the light changes depth by tan(angle) texels per
    // texel, over the two-texel reach of the filter.
    float slope = min(sqrt(1.0 - cosine * cosine) / max(cosine, 0.05), 8.0);
    c.z -= (_ShadowBias + 2.0 * slope * texelWorld * depthPerWorld) * c.w;
    return c;
}
#elif defined(SHADOWS_MASK)
vec4 ShadowPosition(vec3 worldPos, vec3 n) {
    return _ShadowMatrix * vec4(worldPos, 1.0);
}
#endif

void main() {
    vec4 world = _ObjectToWorld * vec4(_Position, 1.0);
    vWorldPos = world.xyz;
    vNormal = _NormalMatrix * _Normal;
    vUV = vec2(_FlowLength > 0.0 ? _UV.x / _FlowLength : 0.0, _UV.y);
    vColor = _VertexColor;
#if defined(SHADOWS_DEPTH) || defined(SHADOWS_MASK)
    vShadowPos = ShadowPosition(vWorldPos, normalize(vNormal));
#endif
    gl_Position = _MatrixVP * world;
}
)";

constexpr const char* SURFACE_LIGHTING = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
uniform vec4 _SpecColor;
uniform float _Glossiness;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _ReceiveShadows;

#if defined(SHADOWS_DEPTH) || defined(SHADOWS_MASK)
in vec4 vShadowPos;
#endif
#ifdef SHADOWS_DEPTH
uniform sampler2DShadow _ShadowTex;
uniform float _OneMinusShadowStrength;
#endif
#ifdef SHADOWS_MASK
uniform sampler2D _ShadowTex;
uniform float _ShadowStrength;
#endif

#ifdef SHADOWS_DEPTH
// Four bilinear compares a texel apart weigh the 3 × 3 texels around p by (1 − f, 1, f) along
// each axis: shadow edges fade over about two texels instead of stepping texel by texel
// across curved faces.
float ShadowPcf(vec3 p) {
    float sum = textureOffset(_ShadowTex, p, ivec2(-1, -1));
    sum += textureOffset(_ShadowTex, p, ivec2(0, -1));
    sum += textureOffset(_ShadowTex, p, ivec2(-1, 0));
    sum += texture(_ShadowTex, p);
    return sum * 0.25;
}
#endif

// nl: the surface normal's cosine with the light.
float ShadowAttenuation(float nl) {
#if defined(SHADOWS_DEPTH) || defined(SHADOWS_MASK)
#ifdef SHADOWS_DEPTH
    // Without a caster nothing is in shadow, and the default texture holds no depth to compare.
    if (_OneMinusShadowStrength >= 1.0) {
        return 1.0;
    }
#endif
    if (vShadowPos.w <= 0.0) {
        return 1.0;
    }
    vec3 p = vShadowPos.xyz / vShadowPos.w;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) {
        return 1.0;
    }
#ifdef SHADOWS_DEPTH
    float shadow = mix(_OneMinusShadowStrength, 1.0, ShadowPcf(p));
    // Faces turned from the light lie in their own shadow.
    shadow = mix(_OneMinusShadowStrength, shadow, smoothstep(0.0, 0.15, nl));
#else
    float shadow = 1.0 - _ShadowStrength * texture(_ShadowTex, p.xy).r;
#endif
    return mix(1.0, shadow, _ReceiveShadows);
#else
    return 1.0;
#endif
}

vec3 Shade(vec3 albedo) {
    vec3 n = normalize(vNormal);
#ifndef OUTSIDE_NORMALS
    if (!gl_FrontFacing) {
        n = -n;
    }
#endif
    vec3 l = normalize(_LightDirection.xyz);
    vec3 v = normalize(_WorldSpaceCameraPos - vWorldPos);
    float nl = dot(n, l);
    // Wrapped diffuse keeps icing soft where the light grazes it.
    float diffuse = clamp((nl + 0.35) / 1.35, 0.0, 1.0);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), max(_Glossiness, 1.0)) * smoothstep(0.0, 0.2, nl);
    float rim = pow(1.0 - max(dot(n, v), 0.0), max(_RimPower, 0.01));
    vec3 lit = albedo * (_AmbientColor.rgb + _LightColor.rgb * diffuse) + _SpecColor.rgb * _LightColor.rgb * specular;
    return lit * ShadowAttenuation(nl) + _RimColor.rgb * rim;
}
)";

// Has to follow SURFACE_LIGHTING, which declares vUV, vColor, fragColor and Shade. In _MainTex_ST,
// xy scales the coordinates and zw shifts them. Alpha passes through unlit.
constexpr const char* LIT_FRAGMENT = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
    vec4 albedo = texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
    fragColor = vec4(Shade(albedo.rgb), albedo.a);
}
)";

// Also appended to SURFACE_LIGHTING. Each layer has its own scale and offset on the same
// coordinates. A topping alpha of 0.25, after _ToppingColor is applied, gives a quarter topping
// and three quarters cake; the output is opaque whatever the vertex alpha.
constexpr const char* CAKE_FRAGMENT = R"(
uniform sampler2D _CakeTex;
uniform vec4 _CakeTex_ST;
uniform vec4 _CakeColor;
uniform sampler2D _ToppingTex;
uniform vec4 _ToppingTex_ST;
uniform vec4 _ToppingColor;
void main() {
    vec4 cake = texture(_CakeTex, vUV * _CakeTex_ST.xy + _CakeTex_ST.zw) * _CakeColor;
    vec4 topping = texture(_ToppingTex, vUV * _ToppingTex_ST.xy + _ToppingTex_ST.zw) * _ToppingColor;
    // The topping's alpha says where it covers the cake.
    vec3 albedo = mix(cake.rgb, topping.rgb, topping.a) * vColor.rgb;
    fragColor = vec4(Shade(albedo), 1.0);
}
)";

// Applies _Color and the texture's scale and offset per vertex, so the unlit fragments must not
// apply them again.
constexpr const char* UNLIT_VERTEX = R"(
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = _UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = _VertexColor * _Color;
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(_Position, 1.0));
}
)";

// vColor already holds the vertex colour times _Color.
constexpr const char* UNLIT_COLOR_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

constexpr const char* UNLIT_TEXTURE_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
void main() {
    fragColor = texture(_MainTex, vUV) * vColor;
}
)";

// Only the position matters to the passes that use this stage, so it has no outputs, and the
// fragments paired with it may declare no inputs.
constexpr const char* POSITION_VERTEX = R"(
void main() {
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(_Position, 1.0));
}
)";

// Empty on purpose: depth comes from the rasterised position, without any colour output.
constexpr const char* DEPTH_ONLY_FRAGMENT = R"(
void main() {
}
)";

constexpr const char* MASK_FRAGMENT = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// Plain magenta, independent of textures, lights and material colours, so it shows whatever else
// is set.
constexpr const char* ERROR_FRAGMENT = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
}
)";

// Declares its own inputs because its position is a vec2; joined with VERTEX_INPUTS it would
// declare _Position twice. There is no object matrix, so positions must already be in the space
// _MatrixVP expects.
constexpr const char* UI_VERTEX = R"(
layout(location = 0) in vec2 _Position;
layout(location = 2) in vec2 _UV;
layout(location = 3) in vec4 _VertexColor;
uniform mat4 _MatrixVP;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = _UV;
    vColor = _VertexColor;
    gl_Position = _MatrixVP * vec4(_Position, 0.0, 1.0);
}
)";

// _AlphaTexture is a float used as a switch at 0.5. For a glyph, coverage 0.5 under vertex alpha
// 0.8 gives alpha 0.4; otherwise all four channels are multiplied.
constexpr const char* UI_FRAGMENT = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _AlphaTexture;
void main() {
    vec4 t = texture(_MainTex, vUV);
    // Glyph atlases keep coverage in alpha; their colour comes from the vertex alone.
    fragColor = _AlphaTexture > 0.5 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

// ---------------------------------------------------------------------------------------------
// Shader assembly
// ---------------------------------------------------------------------------------------------

enum class ShadowVariant { None, Depth, Mask };

// Builds an opaque shader from defines, the common inputs and the two bodies. The defines come
// first because the bodies test them with #if, and both stages need the same set for vShadowPos to
// match. Transparent shaders replace the tag afterwards.
std::shared_ptr<Shader> Make(std::string name, const std::string& defines, const char* vertexBody,
                             const std::string& fragment) {
    auto s = std::make_shared<Shader>(std::move(name), defines + VERTEX_INPUTS + vertexBody,
                                      defines + fragment);
    s->tags.emplace_back("RenderType", "Opaque");
    return s;
}

int Id(const char* name) {
    return Shader::PropertyToID(name);
}

// Sets the values Shade and the surface vertex stage use when a material gives none. Colours and
// textures that differ between the shaders are left to AddLit.
void AddLightingDefaults(Shader& s, ShadowVariant shadows) {
    s.defaults.SetVector(Id("_SpecColor"), {0.3f, 0.3f, 0.3f, 1});
    s.defaults.SetFloat(Id("_Glossiness"), 24);
    s.defaults.SetVector(Id("_RimColor"), {0.12f, 0.12f, 0.12f, 1});
    s.defaults.SetFloat(Id("_RimPower"), 3);
    // Dividing by 1 leaves U as stored; a value of 0 would collapse the texture to one column.
    s.defaults.SetFloat(Id("_FlowLength"), 1);
    // Without a caster nothing is in shadow.
    if (shadows == ShadowVariant::Depth) {
        s.defaults.SetTexture(Id("_ShadowTex"), DefaultTextures::White());
        // At 1 the depth variant returns before it samples the map.
        s.defaults.SetFloat(Id("_OneMinusShadowStrength"), 1);
    } else if (shadows == ShadowVariant::Mask) {
        s.defaults.SetTexture(Id("_ShadowTex"), DefaultTextures::Black());
    }
}

// Each line ends in a newline because the next piece, perhaps another #define, is appended
// directly.
const char* ShadowDefine(ShadowVariant v) {
    switch (v) {
        case ShadowVariant::Depth:
            return "#define SHADOWS_DEPTH\n";
        case ShadowVariant::Mask:
            return "#define SHADOWS_MASK\n";
        case ShadowVariant::None:
            break;
    }
    return "";
}

// Makes names distinct per variant, such as "Frosting/Lit Shadowed Simple" for Mask and plain
// "Frosting/Lit" for None.
const char* ShadowSuffix(ShadowVariant v) {
    switch (v) {
        case ShadowVariant::Depth:
            return " Shadowed";
        case ShadowVariant::Mask:
            return " Shadowed Simple";
        case ShadowVariant::None:
            break;
    }
    return "";
}

// Adds the lit, icing and cake shaders for one shadow variant. They share the vertex stage and
// lighting and differ in albedo, culling and the treatment of back-facing normals.
void AddLit(std::vector<std::shared_ptr<Shader>>& out, ShadowVariant v) {
    auto lit = Make(std::string("Frosting/Lit") + ShadowSuffix(v), ShadowDefine(v), SURFACE_VERTEX,
                    std::string(SURFACE_LIGHTING) + LIT_FRAGMENT);
    AddLightingDefaults(*lit, v);
    lit->defaults.SetVector(Id("_Color"), {1, 1, 1, 1});
    out.push_back(lit);

    // Icing tubes are wound inwards. Drawn from both sides, the nearest surface is always the
    // outside, and its stored normals already face out, whichever way its triangles turn.
    auto icing = Make(std::string("Frosting/Icing") + ShadowSuffix(v),
                      std::string(ShadowDefine(v)) + "#define OUTSIDE_NORMALS\n", SURFACE_VERTEX,
                      std::string(SURFACE_LIGHTING) + LIT_FRAGMENT);
    AddLightingDefaults(*icing, v);
    icing->defaults.SetVector(Id("_Color"), {1, 1, 1, 1});
    icing->cull = CullMode::Off;
    out.push_back(icing);

    auto cake = Make(std::string("Frosting/Cake") + ShadowSuffix(v), ShadowDefine(v),
                     SURFACE_VERTEX, std::string(SURFACE_LIGHTING) + CAKE_FRAGMENT);
    AddLightingDefaults(*cake, v);
    cake->defaults.SetVector(Id("_CakeColor"), {1, 1, 1, 1});
    // 229 / 255 is about 0.9, so an untinted topping is slightly darker than its texture.
    cake->defaults.SetVector(Id("_ToppingColor"), {229 / 255.0f, 229 / 255.0f, 229 / 255.0f, 1});
    cake->defaults.SetTexture(Id("_ToppingTex"), DefaultTextures::Clear());
    out.push_back(cake);
}

// Starts with a white _Color, which leaves vertex colour and texture unchanged.
std::shared_ptr<Shader> MakeUnlit(const char* name, const char* fragment) {
    auto s = Make(name, "", UNLIT_VERTEX, fragment);
    s->defaults.SetVector(Id("_Color"), {1, 1, 1, 1});
    return s;
}

// Depth is tested but not written, so blended surfaces do not hide each other by depth. The
// assignment replaces the whole tag list, including the "Opaque" entry from Make.
void MakeTransparent(Shader& s) {
    s.blend = BlendMode::Alpha;
    s.zWrite = false;
    s.renderQueue = Shader::QUEUE_TRANSPARENT;
    s.tags = {{"RenderType", "Transparent"}};
}

}  // namespace

std::vector<std::shared_ptr<Shader>> BuiltinShaders::Create() {
    std::vector<std::shared_ptr<Shader>> out;
    // Three variants of three shaders give nine; the eight added below bring the list to 17.
    for (ShadowVariant v : {ShadowVariant::None, ShadowVariant::Depth, ShadowVariant::Mask}) {
        AddLit(out, v);
    }
    out.push_back(MakeUnlit("Frosting/Unlit Color", UNLIT_COLOR_FRAGMENT));
    out.push_back(MakeUnlit("Frosting/Unlit Texture", UNLIT_TEXTURE_FRAGMENT));

    auto transparent = MakeUnlit("Frosting/Unlit Transparent", UNLIT_TEXTURE_FRAGMENT);
    MakeTransparent(*transparent);
    out.push_back(transparent);

    auto particle = MakeUnlit("Frosting/Particle", UNLIT_TEXTURE_FRAGMENT);
    MakeTransparent(*particle);
    // Shows a particle quad from either side, however it is turned.
    particle->cull = CullMode::Off;
    particle->defaults.SetTexture(Id("_MainTex"), DefaultTextures::SoftDot());
    out.push_back(particle);

    // Depth keeps back-face culling: decorations are closed tubes, and it halves the pass.
    out.push_back(Make("Frosting/Shadow Depth", "", POSITION_VERTEX, DEPTH_ONLY_FRAGMENT));
    // The mask has no depth buffer; both faces cover the same texels.
    auto mask = Make("Frosting/Shadow Mask", "", POSITION_VERTEX, MASK_FRAGMENT);
    mask->cull = CullMode::Off;
    mask->zTest = false;
    mask->zWrite = false;
    out.push_back(mask);

    // Uses the position-only stage, so it needs just the two matrices and the vertex position.
    out.push_back(Make(ERROR_SHADER, "", POSITION_VERTEX, ERROR_FRAGMENT));

    // Built without Make, whose common inputs would clash with those in UI_VERTEX.
    auto ui = std::make_shared<Shader>(UI_SHADER, UI_VERTEX, UI_FRAGMENT);
    MakeTransparent(*ui);
    ui->cull = CullMode::Off;
    // With no depth test, overlapping UI is layered by draw order alone.
    ui->zTest = false;
    // Set after MakeTransparent, which would otherwise put the shader back in the transparent
    // queue.
    ui->renderQueue = Shader::QUEUE_OVERLAY;
    out.push_back(ui);
    return out;
}

}  // namespace Engine
