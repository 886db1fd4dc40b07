// A drifting bank of fog, thickest low down, with a clear patch in it. Lengths are units from the layer's middle.

uniform vec4 _mainSize;
uniform vec4 _maskPosition;
uniform vec4 _maskSize;

flat in mat2 vMaskTurn;

const vec2 kBillowSize = vec2(15.0, 3.2);
const vec2 kDrift = vec2(0.014, 0.006);  // Billows a second.

// The patch is the soft disc of art/camp/spot, which is cheaper to work out than to read. `offset` is in shares of the
// picture's side from its middle; the disc's radius is 47 of its 96 pixels, and its opacity falls through these stops.
float Cleared(vec2 offset) {
    float r = length(offset) * (96.0 / 47.0);
    if (r < 0.4) return mix(1.0, 0.85, r / 0.4);
    if (r < 0.75) return mix(0.85, 0.25, (r - 0.4) / 0.35);
    return mix(0.25, 0.0, min((r - 0.75) / 0.25, 1.0));
}

void main() {
    vec2 point = (vUv - 0.5) * vec2(1.0, -1.0) * _mainSize.xy;
    vec2 drifted = point / kBillowSize + kDrift * uTime + 0.37 * vPosition.z;
    float billow = textureLod(_MainTex, abs(mod(drifted, 2.0) - 1.0), 0.0).r;  // Mirrored, so that it has no seam.
    float bank = smoothstep(0.0, 0.75, vUv.y) * (1.0 - smoothstep(0.75, 1.0, vUv.y));

    vec2 inMask = (point - _maskPosition.xy) * vMaskTurn;
    float cleared = Cleared(inMask / max(_maskSize.xy, 0.001));

    result = vColor * (billow * bank * (1.0 - cleared));
}
