// Darkens the screen toward its corners. vUv runs from -1 to 1 across the screen, so that its length is 1 on the
// ellipse that touches the edges.
uniform float _Start;  // Where the darkening starts.
uniform float _End;    // Where it is full: just past the corners.

const float kSteps = 4.0;  // The darkness rises straight from step to step, to the square of the depth at each.

void main() {
    float steps = clamp((length(vUv) - _Start) / (_End - _Start), 0.0, 1.0) * kSteps;
    float band = min(floor(steps), kSteps - 1.0);
    float shade = mix(band * band, (band + 1.0) * (band + 1.0), steps - band) / (kSteps * kSteps);
    result = vColor * shade;
}
