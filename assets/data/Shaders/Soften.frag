// For a small picture that is stretched: four samples, each the mean of four pixels, melt its steps away.
void main() {
    vec2 reach = 0.6 / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(reach.x, -reach.y);
    result = (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
              texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across)) * 0.25 * vColor;
}
