// The sprite's corners and colour, and the turn of the fog's clear patch, which is the same all over the bank: worked
// out once a corner rather than at every pixel.

uniform float _maskRotate;  // Degrees.

flat out mat2 vMaskTurn;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = Premultiplied(clamp(aColor * _Color, 0.0, 1.0));
    float turn = radians(_maskRotate);
    vMaskTurn = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
