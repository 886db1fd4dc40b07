// A streak of light: a white-hot core in a coloured glow, drawn to a point at both ends. u runs along it, v across.
void main() {
    float taper = sqrt(max(4.0 * vUv.x * (1.0 - vUv.x), 0.0001));
    float inside = clamp(1.0 - abs(vUv.y * 2.0 - 1.0) / taper, 0.0, 1.0);
    float glow = smoothstep(0.0, 0.7, inside);
    float core = smoothstep(0.55, 0.95, inside) * max(vColor.r, max(vColor.g, vColor.b));
    result = vec4(mix(vColor.rgb * glow, vec3(core), core * 0.7), vColor.a * glow);
}
