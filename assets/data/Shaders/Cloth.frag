// A banner that hangs from its top edge. Ripples run down it, and grow as they go.

void main() {
    float ripple = 7.0 * vUv.y + 2.0 * vUv.x - 2.1 * uTime + vPosition.z;
    float sway = 0.045 * sin(ripple) + 0.06 * sin(0.8 * uTime + vPosition.z);
    result = texture(_MainTex, vUv + vec2(sway * vUv.y, 0.0), -0.5) * vColor;
    result.rgb *= 1.0 + 0.3 * vUv.y * cos(ripple);
}
