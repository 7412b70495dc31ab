// The colour of snow in the day's light. The weather sets these.
#include "Mesh.glsl"

uniform float _LightmapFactor;
uniform float _LightmapAdd;
uniform float _LightmapMul;
uniform vec3 _SnowBright;
uniform vec3 _SnowDark;
uniform vec4 _GlobalShadowColor;

// What the weather's values come to, the same for every pixel, so worked out at the vertices (a software renderer
// would work them out again for each pixel): a map's light to sunlight as x * light + y, the rise from shaded snow to
// sunlit and its warmth, and the change that the shade's colour makes.
flat VARYING vec2 vSunlight;
flat VARYING vec3 vSnowRise;
flat VARYING vec3 vSnowWarmth;
flat VARYING vec3 vShade;

#ifdef VERTEX
void PrepareSnow() {
    float strength = _LightmapFactor * _ShadowStrength;
    vSunlight = vec2(strength * _LightmapMul, 1.0 + strength * (_LightmapAdd - 1.0));
    vSnowRise = _SnowBright - _SnowDark;
    vSnowWarmth = vSnowRise * vec3(0.1, 0.22, 0.7);
    vShade = (_GlobalShadowColor.rgb - 1.0) * _GlobalShadowColor.a;
}
#else
// From a ground map's light to 0 in the shade and 1 in full sun.
float Sunlight(float mapped) {
    return mapped * vSunlight.x + vSunlight.y;
}

// Snow loses its blue last, so the half-lit stays cool and only the brightest turns warm.
vec3 SnowColor(float light, float darkness) {
    light = clamp(light, -0.3, 1.05);
    vec3 snow = _SnowDark + vSnowRise * light + vSnowWarmth * (max(light, 0.0) * (1.0 - light));
    return snow + snow * vShade * darkness;
}
#endif
