uniform float _noiseDepth;  // At 0.01 the grain eats right through the ink.

void main() {
    vec2 cell = floor(vPosition.xy / 2.0) + mod(floor(uRealTime * 6.0), 16.0) * 17.0;
    float grain = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    result = texture(_MainTex, vUv) * vColor * (1.0 - min(_noiseDepth * 100.0, 1.0) * grain);
}
