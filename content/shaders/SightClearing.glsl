// What stands close to the line from the camera to the player's middle makes way for the sight of the skier: it is
// cut away there, and thins out over a rim around the cut, pixel by pixel in an irregular pattern, so that the edge
// reads as foliage giving way rather than as a disc. A regular screen door would show as stripes, as the picture is
// softened too little to turn it into a haze, and the stripes would hide the skier as much as the tree did.
uniform vec3 _PlayerPosition;
uniform float _SightClearing;

// Metres from the line that are wholly clear, wider than a skier is from any side, and the rim beyond them over which
// what stands there thins out, at the player. Nearer the camera the rim narrows with the distance, so that it spans
// as few pixels there as it does around the skier, and a bough just before the lens thins out in a band rather than
// over half the screen.
const float SightRadius = 1.3;
const float SightRim = 0.6;

#ifndef VERTEX
// A threshold in [0, 1) for each pixel, with no row, column or tile that repeats within a screen.
float PixelNoise() {
    return fract(52.9829189 * fract(dot(floor(gl_FragCoord.xy), vec2(0.06711056, 0.00583715))));
}

// How far a surface at `position` is cut away for the sight of the player: 1 within the clear core, easing to 0 at
// the outer edge of the rim, and 0 off the line or beyond the player.
float SightCleared(vec3 position) {
    vec3 sight = _PlayerPosition + vec3(0.0, 0.9, 0.0) - _CameraPosition;
    vec3 toHere = position - _CameraPosition;
    float along = dot(toHere, sight) / max(dot(sight, sight), 1e-4);
    float aside = length(toHere - sight * along);
    bool between = _SightClearing > 0.5 && along > 0.0 && along < 0.97;
    float rim = SightRim * max(along, 0.15);
    return between ? 1.0 - smoothstep(SightRadius, SightRadius + rim, aside) : 0.0;
}

// Whether the pixel of a solid surface at `position` is cut away for the sight of the player.
bool IsInSightOfPlayer(vec3 position) {
    return SightCleared(position) > PixelNoise();
}
#endif
