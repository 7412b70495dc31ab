// What stands close to the line from the camera to the player's middle makes way for the sight of the skier: it is
// cut away there, with a clean edge. A screen door would show as stripes, as the picture is softened too little to
// turn it into a haze, and the stripes would hide the skier as much as the tree did.
uniform vec3 _PlayerPosition;
uniform float _SightClearing;

// Metres from the line, wider than a skier is from any side.
const float SightRadius = 1.3;

bool IsInSightOfPlayer(vec3 position) {
    vec3 sight = _PlayerPosition + vec3(0.0, 0.9, 0.0) - _CameraPosition;
    vec3 toHere = position - _CameraPosition;
    float along = dot(toHere, sight) / max(dot(sight, sight), 1e-4);
    float aside = length(toHere - sight * along);
    return _SightClearing > 0.5 && along > 0.0 && along < 0.97 && aside < SightRadius;
}
