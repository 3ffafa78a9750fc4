#include "platform/render/gl/shader_sources.h"

namespace engine::gl::shaders {

const char* const kFragmentCommon = R"(
// Half a step of 8-bit colour either way against banding, from an integer hash of the pixel
// (a software driver pays dearly for a sine per pixel).
float dither() {
#ifdef NO_DITHER
  return 0.0;
#else
  uvec2 p = uvec2(gl_FragCoord.xy);
  uint h = (p.x * 0x8da6b343u) ^ (p.y * 0xd8163841u);
  h = (h ^ (h >> 15u)) * 0x2c1b3c6du;
  return float(h >> 24u) * (1.0 / 65280.0) - 0.5 / 255.0;
#endif
}
// The colour with its alpha multiplied in, as the blending of sprites and the UI takes it.
vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

// Locations 0 and 1 advance per vertex and 2 to 10 per instance, and must agree with the
// attributes GpuResources::mesh enables. vLocal stays untransformed so that a pattern sticks to
// the mesh as it moves. With uFog at (10, 60), a point 35 ahead of the camera gets (35 - 10) / 50
// = 0.5, which the fragment stage squares to a quarter of fog. The depth is left unclamped here
// because clamping at the vertices would bend the interpolation; the pixels clamp it. The max()
// avoids dividing by zero when both fog distances are equal, a case in which the fragment stage
// skips fog.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aMaterial;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uFog;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec4 vColor;
out vec3 vMaterial;
// How far into the fog, along the view axis: affine in the world position, so exact when
// interpolated, and the pixels need not work it out.
out float vFogDepth;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLocal = aPosition;
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vMaterial = aMaterial;
  gl_Position = uViewProjection * world;
  vFogDepth = (dot(world.xyz - uCameraPosition, uCameraForward) - uFog.x) / max(uFog.y - uFog.x, 1e-6);
}
)";

// Built in variants by what a material uses (PATTERN, SHINY defined or not): a software driver
// runs every branch for every pixel, so a plain surface would pay for the pattern and the
// highlight all the same.
const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec4 vColor;
in vec3 vMaterial;
in float vFogDepth;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uBackgroundTop;
uniform vec4 uBackgroundBottom;
uniform vec2 uFog;
uniform vec4 uViewport;
out vec4 fragColor;

#ifdef PATTERN
// How much of the surface's colour its pattern takes away here: straight stripes slanted across
// the mesh (1), circles around its Y axis (2), drawn with soft edges a pixel wide.
float patternShade(float kind) {
  if (kind < 0.5) return 0.0;
  bool stripes = kind < 1.5;
  float s = stripes ? dot(vLocal, vec3(0.6, 0.8, 0.8)) / 0.3 : length(vLocal.xz) / 0.34;
  float t = abs(fract(s) - 0.5) * 2.0;
  float w = fwidth(s) * 2.0;
  // Stripes half and half; circles as fine grooves.
  float edge = stripes ? 0.5 : 0.8;
  return smoothstep(edge - w, edge + w, t) * (stripes ? 0.7 : 0.3);
}
#endif

void main() {
  vec3 v = normalize(uCameraPosition - vWorld);
  vec3 n = normalize(vNormal);
  // Two-sided: a face seen from behind is lit as if it faced the viewer.
  if (dot(n, v) < 0.0) n = -n;
  vec3 l = -uLightDirection;
  // Slightly wrapped diffuse keeps the shaded sides from going flat.
  float diffuse = max((dot(n, l) + 0.15) / 1.15, 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef PATTERN
  vec3 base = vColor.rgb * (1.0 - patternShade(vMaterial.z));
#else
  vec3 base = vColor.rgb;
#endif
  vec3 lit = base * (ambient + uLightColor * diffuse);
#ifdef SHINY
  float shininess = vMaterial.x;
  if (shininess > 0.0) {
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), shininess) * min(1.0, (shininess + 8.0) / 40.0);
    lit += uLightColor * highlight * 0.55;
  }
#endif
  float facing = 1.0 - max(dot(n, v), 0.0);
  float rim = facing * facing * facing;
  lit += ambient * base * rim * 0.35;
  vec3 color = mix(lit, base, clamp(vMaterial.y, 0.0, 1.0));
#ifndef NO_FOG
  if (uFog.y > uFog.x) {
    float f = clamp(vFogDepth, 0.0, 1.0);
    float t = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);
    color = mix(color, mix(uBackgroundBottom.rgb, uBackgroundTop.rgb, t), f * f);
  }
#endif
  fragColor = vec4(color + dither(), vColor.a);
}
)";

// The background as a grid of cells whose corners carry the gradient and the glow: smooth
// enough that the linear blend between corners stays within a step of 8-bit colour, and each
// pixel only adds the dither.
const char* const kBackgroundVertex = R"(
uniform vec4 uBackgroundTop;
uniform vec4 uBackgroundBottom;
uniform vec2 uCells;
out vec3 vColor;
void main() {
  int columns = int(uCells.x);
  int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
  // Two triangles a cell: corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
  int cx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
  int cy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
  vec2 p = vec2(float(cell % columns + cx), float(cell / columns + cy)) / uCells;
  vec3 color = mix(uBackgroundBottom.rgb, uBackgroundTop.rgb, smoothstep(0.0, 1.0, p.y));
  // A soft glow behind the middle of the picture, darker towards the corners.
  vec2 c = (p - vec2(0.5, 0.55)) * vec2(1.0, 0.56);
  vColor = color * (1.08 - dot(c, c) * 0.9);
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The dither has to be added here, since it differs at each pixel and would be smeared out if
// interpolated from the cell corners. The vertex stage puts z equal to w, so these pixels lie at
// the far plane. It reads no attributes and works from gl_VertexID, so a draw needs six vertices
// per cell: with 4 columns, vertex 8 is corner 2 of cell 1, at grid point (2, 1).
const char* const kBackgroundFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor + dither(), 1.0); }
)";

// There is no model matrix, so the corners must arrive already placed in the world. aUv serves
// twice: as the picture's coordinates, and as the position within the soft disc of mode 1.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (uMode == 0) {
    color *= texture(uPicture, vUv);
  } else if (uMode == 1) {
    float d = length(vUv * 2.0 - 1.0);
    color.a *= 1.0 - smoothstep(0.35, 1.0, d);
  }
  fragColor = premultiplied(color);
}
)";

// Shared by both UI fragment bodies: the shapes read vLocal and vShape, the pictures vUv. vShape
// holds half the width, half the height, the corner radius and the softness, with vLocal measured
// from the shape's centre. For half sizes (50, 20) and radius 8, the point (50, 0) gives q = (8,
// -12) and distance 0, hence half coverage, while the centre gives -20 and is full. Half the edge
// width falls outside the outline, so a quad must reach past its shape by that much or the soft
// edge is cut off.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aKind;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// A fragment shader for the UI's rounded shapes and one for its textured quads (pictures, and
// glyphs from the atlas, drawn as white with its coverage for alpha): a software
// driver runs every branch of a shader for every pixel, so one shader for all would pay for
// the texture and the rounded shape at each.
const char* const kUiShapeFragment = R"(
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform float uPixel;
out vec4 fragColor;
void main() {
  // Rounded rectangle by its signed distance; softness widens the edge (shadows).
  float radius = vShape.z;
  vec2 q = abs(vLocal) - vShape.xy + radius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float edge = max(vShape.w, uPixel);
  fragColor = premultiplied(vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-edge * 0.5, edge * 0.5, d))));
}
)";

const char* const kUiPictureFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
// 1 for the glyph atlas: its one channel is the coverage, drawn as white with that alpha (a
// texture swizzle would do it in the sampler, but WebGL 2 has none).
uniform float uCoverage;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uPicture, vUv);
  vec4 color = vColor * mix(texel, vec4(1.0, 1.0, 1.0, texel.r), uCoverage);
  fragColor = premultiplied(color);
}
)";

// One constant colour (FLAT_COLOR, defined beside it) for any vertex shader's triangles: what
// rasterising and writing their pixels costs, with no shading at all.
const char* const kFlatFragment = R"(
out vec4 fragColor;
void main() { fragColor = FLAT_COLOR; }
)";

}  // namespace engine::gl::shaders
