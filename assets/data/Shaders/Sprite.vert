#pragma keeps_opacity
uniform float _Additive;  // 0 covers what is behind, 1 adds light to it.

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = Premultiplied(clamp(aColor * _Color, 0.0, 1.0));
    vColor.a *= 1.0 - _Additive;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
