// A drifting bank of fog, thickest low down, with a clear patch in it. Lengths are units from the layer's middle.

uniform vec4 _mainSize;
uniform sampler2D _maskTex;  // Opaque where the fog is cleared.
uniform vec4 _maskPosition;
uniform vec4 _maskSize;
uniform float _maskRotate;  // Degrees.

const vec2 kBillowSize = vec2(15.0, 3.2);
const vec2 kDrift = vec2(0.014, 0.006);  // Billows a second.

void main() {
    vec2 point = (vUv - 0.5) * vec2(1.0, -1.0) * _mainSize.xy;
    vec2 drifted = point / kBillowSize + kDrift * uTime + 0.37 * vPosition.z;
    float billow = textureLod(_MainTex, abs(mod(drifted, 2.0) - 1.0), 0.0).r;  // Mirrored, so that it has no seam.
    float bank = smoothstep(0.0, 0.75, vUv.y) * (1.0 - smoothstep(0.75, 1.0, vUv.y));

    float turn = radians(_maskRotate);
    vec2 inMask = (point - _maskPosition.xy) * mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    float cleared = textureLod(_maskTex, inMask / max(_maskSize.xy, 0.001) + 0.5, 0.0).a;

    result = vColor * (billow * bank * (1.0 - cleared));
}
