// Distance turns a prop blue, and the mist that lies on the ground turns it pale: the fighters are always darker than
// what is behind them. Warm light shines through both.

in vec2 vHaze;

const vec3 kAir = vec3(0.27, 0.38, 0.5);
const vec3 kMist = vec3(0.71, 0.79, 0.81);
const float kMistTop = 3.7;

void main() {
    result = texture(_MainTex, vUv, -0.5) * vColor;
    vec2 haze = vHaze * (1.0 - clamp(2.0 * (result.r - result.b), 0.0, 1.0));
    result.rgb = mix(result.rgb, kAir * result.a, haze.x);
    result.rgb = mix(result.rgb, kMist * result.a, haze.y * (1.0 - smoothstep(0.6, kMistTop, vPosition.y)));
}
