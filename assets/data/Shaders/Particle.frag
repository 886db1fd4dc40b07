// Shapes that need no picture, and are sharp at any size.
uniform float _Pinch;     // 0 is round, 1 a four-pointed star.
uniform float _Softness;  // 0 has a clean edge, 1 fades all the way from the middle.
uniform float _Hollow;    // The share of the radius that is left open.
uniform float _Core;      // How white-hot the middle is.

void main() {
    vec2 p = abs(vUv * 2.0 - 1.0);
    float radius = mix(length(p), dot(pow(p + 0.0001, vec2(0.38)), vec2(1.0)), _Pinch);
    float pixel = min(fwidth(radius), 0.5) + 0.0001;

    float inside = clamp(1.0 - radius, 0.0, 1.0);
    float cover = mix(min(inside / pixel, 1.0), inside * inside, _Softness);
    cover *= _Hollow > 0.0 ? smoothstep(_Hollow - pixel, 1.0 - pixel, radius) : 1.0;

    float white = max(vColor.r, max(vColor.g, vColor.b));
    result = vec4(mix(vColor.rgb, vec3(white), min(_Core * inside, 1.0)), vColor.a) * cover;
}
