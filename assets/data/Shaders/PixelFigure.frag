// Places a drawn figure as pixel art: solid cells, a one-cell outline and a moonlit edge. A cell is 2 x 2 texels.
uniform vec3 _InkColor;
uniform vec4 _RimColor;

const float kSolid = 0.2;  // One texel of four is enough, or blades would break up.

void main() {
    vec2 cell = 2.0 / vec2(textureSize(_MainTex, 0));
    vec2 centre = (floor(vUv / cell) + 0.5) * cell;

    vec4 mean = texture(_MainTex, centre);
    vec4 corner = texture(_MainTex, centre + cell * 0.25);
    vec4 solid = step(kSolid, vec4(texture(_MainTex, centre + vec2(cell.x, 0.0)).a,
                                   texture(_MainTex, centre + vec2(0.0, cell.y)).a,
                                   texture(_MainTex, centre - vec2(cell.x, 0.0)).a,
                                   texture(_MainTex, centre - vec2(0.0, cell.y)).a));

    // One texel's own colour keeps the palette clean where an average would muddy it.
    vec3 color = corner.a > 0.5 ? corner.rgb : mean.rgb / max(mean.a, kSolid);
    float rim = 1.0 - (uToLight.x > 0.0 ? solid.x : solid.z) * solid.y;
    color = mix(color, _RimColor.rgb + color * 0.5, rim * _RimColor.a);

    vec4 outline = vec4(_InkColor, 1.0) * min(dot(solid, solid), 1.0);
    result = mean.a >= kSolid ? vec4(color, 1.0) : outline;
}
