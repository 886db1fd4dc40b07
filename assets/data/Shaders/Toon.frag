// Three flat tones. The figure is drawn supersampled, so hard steps come out smooth.
uniform vec3 _ShadowTone;
uniform vec3 _MidTone;
uniform vec3 _LitTone;
uniform vec3 _Sheen;  // Added on the lit side, so that even black cloth shows its form.
uniform vec3 _InkColor;
uniform float _Exposure;

void main() {
    float facing = dot(normalize(vNormal.xyz), uToLight);
    vec3 paint = vColor.rgb * _Color.rgb;
    vec3 light = uLightColor * _Exposure;

    vec3 color = paint * _ShadowTone;
    color = mix(color, paint * _MidTone * light, step(0.18, facing));
    color = mix(color, (paint * _LitTone + _Sheen) * light, step(0.74, facing));
    result = vec4(mix(color, _InkColor, vNormal.w), 1.0);
}
