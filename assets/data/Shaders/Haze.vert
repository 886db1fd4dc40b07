#pragma keeps_opacity
// For the camp's props: how much air, and how much ground mist, lies between them and the fighters.

out vec2 vHaze;

const float kAirPerUnit = 0.008;
const float kMistPerUnit = 0.115;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = Premultiplied(aColor * _Color);
    vHaze = 1.0 - exp(-max(aPosition.z, 0.0) * vec2(kAirPerUnit, kMistPerUnit));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
