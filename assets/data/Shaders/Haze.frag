#pragma keeps_opacity
// Distance turns a prop blue, and the mist that lies on the ground turns it pale: the fighters are always darker than
// what is behind them. Warm light shines through both.

in vec2 vHaze;

const vec3 kAir = vec3(0.27, 0.38, 0.5);
const vec3 kThinMist = vec3(0.5, 0.66, 0.8);
const vec3 kThickMist = vec3(0.72, 0.8, 0.82);
const float kMistTop = 3.7;

void main() {
    result = texture(_MainTex, vUv, -0.5) * vColor;
    vec2 haze = vHaze * (1.0 - clamp(2.0 * (result.r - result.b), 0.0, 1.0));
    result.rgb = mix(result.rgb, kAir * result.a, haze.x);
    float mist = haze.y * (1.0 - smoothstep(0.6, kMistTop, vPosition.y));
    result.rgb = mix(result.rgb, mix(kThinMist, kThickMist, mist) * result.a, mist);
}
