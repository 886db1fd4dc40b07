// A blade's crescent. u is age (0 at the blade, 1 at the tail); v runs from the tip's path (0) to the hilt's (1).
// Only the outer band is solid. Inside it the stroke breaks into dry-brush streaks, so the fighters show through.
uniform vec3 _EdgeColor;

void main() {
    float young = 1.0 - vUv.x;
    float inward = vUv.y;
    float pixel = length(vec2(dFdx(inward), dFdy(inward))) + 0.0001;

    float bandDepth = 0.3 * young * young + 0.04 * young;
    float band = 1.0 - smoothstep(bandDepth - pixel, bandDepth + pixel, inward);

    float bristles = 0.5 + 0.25 * (sin(inward * 47.0) + sin(inward * 19.0 + 1.0));
    float streaks = smoothstep(0.0, 0.06, young * (0.55 + 0.75 * bristles) - 0.25 - inward);
    float wash = 0.45 * (1.0 - inward) * streaks;

    float edgeDepth = 0.075 * young + 0.5 * pixel;
    float edge = 1.0 - smoothstep(edgeDepth - pixel, edgeDepth + pixel, inward);
    float cover = max(band, wash) * clamp(inward / pixel, 0.0, 1.0) * smoothstep(0.0, 0.25, young);
    result = vec4(mix(vColor.rgb, _EdgeColor * vColor.a, edge), vColor.a) * cover;
}
