// A fir, or a clump of three, as one triangle that faces the camera, lit from the side on which the sun stands.
#include "Scenery/Placements.glsl"

VARYING vec2 vUv;
VARYING vec4 vAir;
// How the sunlight changes from left to right, its mean, the needles' hue, and how much of the snow shows.
VARYING vec4 vLight;
VARYING vec3 vPosition;
// 1 for a card that may stand in the sight of the player, else 0.
VARYING float vClearing;

#include "SightClearing.glsl"

#ifdef VERTEX
// Four firs, then two clumps of three in the lower half of their columns.
const float Columns = 6.0;
// The corners of the card that Nature.cpp hands over, known here because a texture read for each vertex of thousands
// of firs is dear on a software renderer.
const vec2 Corners[3] = vec2[3](vec2(-0.2, 0.0), vec2(0.0, 1.02), vec2(0.2, 0.0));
// A card may stand in the way when it is between the camera and the player, and as near the line between as it is
// wide, rim of the clearing included. Only such cards test their pixels.
float Clearing(vec3 origin, float halfWidth) {
    vec2 sight = _PlayerPosition.xz - _CameraPosition.xz;
    vec2 toFir = origin.xz - _CameraPosition.xz;
    float along = dot(toFir, sight) / max(dot(sight, sight), 1e-4);
    float aside = length(toFir - sight * clamp(along, 0.0, 1.0));
    float reach = halfWidth + SightRadius + SightRim;
    return _SightClearing * step(along, 1.0) * step(dot(sight, sight), 2500.0) * step(aside, reach);
}

void main() {
    int index = PlacementIndex();
    Placed fir = ReadPlacement(index, gl_VertexID - 3 * index);
    vec2 corner = Corners[fir.vertex];
    vec3 right = CardRight(fir.origin);
    float sway = 0.006 * sin(_Time * 1.1 + fir.dice * 40.0) + 0.05 * (fract(fir.dice * 37.0) - 0.5);
    vec3 position = fir.origin + right * (corner.x + sway * corner.y) * fir.scale.x + vec3(0.0, corner.y * fir.scale.y, 0.0);
    gl_Position = _WorldToClip * vec4(position, 1.0);

    float mirror = fract(fir.dice * 8.0) < 0.5 ? 1.0 : -1.0;
    // A clump has a card twice as wide, and says so by the sign of its depth.
    bool clump = fir.scale.z < 0.0;
    float column = clump ? 4.0 + floor(fir.dice * 2.0) : floor(fir.dice * 4.0);
    vUv = vec2((column + 0.5 + 2.0 * corner.x * mirror) / Columns, clump ? 0.5 * corner.y : corner.y);
    vAir = AirTo(position);
    float front = dot(vec3(right.z, 0.0, -right.x), _SunDirection);
    vec2 light = vec2(1.7 * mirror * dot(right, _SunDirection), 0.56 + 0.45 * front);
    // Small copies of the picture mix snow and needles to a pale grey, where a far wood should be dark.
    float snow = 1.0 - 0.5 * Saturate(gl_Position.w / 350.0 - 0.2);
    vLight = vec4(light * (1.0 - fir.shadow), fract(fir.dice * 91.0), snow);
    vClearing = Clearing(fir.origin, 0.25 * fir.scale.x);
    vPosition = position;
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 fir = texture(_MainTex, vUv);
    if (fir.a < 0.42 || (vClearing > 0.5 && IsInSightOfPlayer(vPosition))) {
        discard;
    }
    float sun = Saturate(vLight.y + vLight.x * (fir.g - 0.5)) * fir.b;
    vec3 needles = mix(vec3(0.11, 0.33, 0.31), vec3(0.2, 0.39, 0.25), vLight.z) * (0.5 + 0.7 * fir.b);
    vec3 light = _AmbientLight * (0.9 + 0.2 * fir.b) + _SunColor * sun;
    oColor = vec4(ThroughAir(mix(needles * (1.0 + 0.5 * sun), vec3(1.0), fir.r * vLight.w) * light, vAir), 1.0);
}
#endif
