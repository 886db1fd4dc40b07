// Bends a tuft that is rooted at y = 0: a little in the wind, and by whatever pushed it.

uniform float _WindRotation;  // Positive leans right; 2.5 at most.

const float kLeanPerRotation = 0.3;
const float kBreeze = 0.07;

void main() {
    float gust = sin(1.3 * uTime + 0.5 * aPosition.x + aPosition.z) + 0.4 * sin(2.9 * uTime + 1.1 * aPosition.x);
    float lean = kLeanPerRotation * _WindRotation + kBreeze * gust;
    float height = aPosition.y;
    vPosition = aPosition + vec3(lean * height * (0.5 + height), -0.5 * lean * lean * height * height, 0.0);
    vUv = aUv;
    vColor = Premultiplied(aColor * _Color);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
