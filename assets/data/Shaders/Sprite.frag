#pragma keeps_opacity
void main() {
    // The bias picks the sharper of the two nearest mip levels.
    result = texture(_MainTex, vUv, -0.5) * vColor;
}
