// Enlarges the coarse world with hard edges.
void main() {
    result = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
}
