// Put in front of every shader. A material names a vertex and a fragment shader of this folder, and each of its
// properties reaches the uniform of the same name. Fragment shaders write premultiplied colour to `result`.

uniform mat4 uViewProjection;
uniform vec3 uToLight;     // Unit vector toward the main light.
uniform vec3 uLightColor;  // Its colour times its intensity.
uniform float uTime;       // Game seconds.
uniform float uRealTime;   // Real seconds.

uniform sampler2D _MainTex;  // The sprite being drawn, premultiplied.
uniform vec4 _Color;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;  // World units; pixels in the overlay.
layout(location = 1) in vec2 aUv;        // (0, 0) is the picture's top left.
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aNormal;    // Meshes only; w is 1 on the ink shell and 0 on the body.
#else
#define VARYING in
out vec4 result;
#endif

VARYING vec3 vPosition;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vNormal;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}
