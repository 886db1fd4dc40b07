// Places a drawn figure, and lights a thin rim just inside the ink on the side that faces the moon.
uniform vec4 _RimColor;
uniform float _RimWidth;  // World units, like _InkWidth.
uniform float _InkWidth;

void main() {
    vec2 uvPerUnit = vec2(dFdx(vUv.x) / dFdx(vPosition.x), dFdy(vUv.y) / dFdy(vPosition.y));
    vec2 toMoon = normalize(uToLight.xy) * uvPerUnit;

    vec4 figure = texture(_MainTex, vUv);
    float pastInk = texture(_MainTex, vUv + toMoon * _InkWidth).a;
    float pastRim = texture(_MainTex, vUv + toMoon * (_InkWidth + _RimWidth)).a;
    float notInk = smoothstep(0.03, 0.09, Luminance(figure.rgb));
    float rim = pastInk * (1.0 - pastRim) * notInk * _RimColor.a;

    result = vec4(mix(figure.rgb, min(_RimColor.rgb + figure.rgb * 0.5, 1.0) * figure.a, rim), figure.a);
}
