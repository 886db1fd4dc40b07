// Places a drawn figure, and lights a thin rim just inside the ink on the side that faces the moon.
uniform vec4 _RimColor;
uniform float _RimWidth;  // World units, like _InkWidth.
uniform float _InkWidth;

void main() {
    vec2 uvPerUnit = vec2(dFdx(vUv.x) / dFdx(vPosition.x), dFdy(vUv.y) / dFdy(vPosition.y));
    vec2 toMoon = normalize(uToLight.xy) * uvPerUnit;

    // Two taps a little apart take the last steps out of long, shallow edges.
    vec2 apart = vec2(0.3, -0.3) / vec2(textureSize(_MainTex, 0));
    vec4 figure = 0.5 * (texture(_MainTex, vUv + apart) + texture(_MainTex, vUv - apart));
    float pastInk = texture(_MainTex, vUv + toMoon * _InkWidth * 0.8).a;
    float pastRim = texture(_MainTex, vUv + toMoon * (_InkWidth + _RimWidth)).a;
    float notInk = smoothstep(0.03, 0.09, Luminance(figure.rgb));
    float rim = pastInk * (1.0 - pastRim) * notInk * _RimColor.a;

    result = vec4(mix(figure.rgb, min(_RimColor.rgb + figure.rgb * 0.5, 1.0) * figure.a, rim), figure.a);
}
