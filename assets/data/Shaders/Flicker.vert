// Light that wavers. No two lights at different places keep time.

uniform float _Additive;  // 0 covers what is behind, 1 adds light to it.
uniform float _Depth;     // The share of the light that comes and goes.
uniform float _Rate;      // Radians a second.

void main() {
    float phase = _Rate * uTime + 1.7 * aPosition.z + 0.1 * aPosition.x;
    vUv = aUv;
    vColor = Premultiplied(aColor * _Color) * (1.0 + _Depth * sin(phase) * sin(0.37 * phase + 1.0));
    vColor.a *= 1.0 - _Additive;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
