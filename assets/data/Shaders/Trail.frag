// A blade's crescent. u is age (0 at the blade, 1 at the tail); v runs from the tip's path (0) to the hilt's (1).
uniform vec3 _EdgeColor;

void main() {
    float age = vUv.x;
    float young = 1.0 - age;
    float pixel = length(vec2(dFdx(vUv.y), dFdy(vUv.y))) + 0.0001;

    float bristles = 0.5 + 0.25 * (sin(vUv.y * 41.0) + sin(vUv.y * 17.0 + 1.0));
    float depth = young * mix(young, 1.0, 0.4 + 0.6 * bristles);
    float body = clamp(vUv.y / (1.5 * pixel), 0.0, 1.0) * (1.0 - smoothstep(depth * 0.45, depth + pixel, vUv.y));
    float edge = (1.0 - smoothstep(0.0, 0.16 * young + pixel, vUv.y)) * young;

    result = vec4(mix(vColor.rgb, _EdgeColor * vColor.a, edge), vColor.a) * body * smoothstep(0.0, 0.45, young);
}
